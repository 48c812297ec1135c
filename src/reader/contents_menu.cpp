#include "reader/contents_menu.h"

#include "display/reader_mode.h"
#include "display/text_renderer.h"
#include "music/music_control.h"
#include "reader/reader_pass.h"
#include "reader/text_formats.h"
#include "shell/switches.h"

namespace {

constexpr uint16_t kStepsPerLine = 8;
constexpr uint16_t kBelowBar = kBarTop + kBarRows;
constexpr uint16_t kBarBottom = kBelowBar - 1;
constexpr uint16_t kAboveBar = kBarTop - 1;

// Eight one-row steps, one per frame; the first shares the frame of the pass that started them.
void ScrollOneLine(void (*step)()) {
    for (uint16_t i = 0; i < kStepsPerLine; ++i) {
        if (i > 0) WaitForWorkTime();
        step();
        SetWindowStart();
    }
}

void SwitchModulesOnKeys() {
    if (!MusicEnabled) return;
    if (Held(kKeyF1)) SwitchModule(kSecondModuleName);
    if (Held(kKeyF2)) SwitchModule(kStartModuleName);
}

bool WithinScrollBound() {
    return static_cast<int16_t>(TextPos) <= MenuScrollBound;
}

}  // namespace

void ContentsMenu() {
    SelectTextBlock(ContentsPage);
    DrawHighlightBar();
    for (;;) {
        WaitForWorkTime();
        SwitchModulesOnKeys();
        if (Held(kKeyGreyDown) && WithinScrollBound()) ScrollOneLine(MenuStepDown);
        if (Held(kKeyGreyUp) && TextPos != 0) ScrollOneLine(MenuStepUp);
        SetWindowStart();
        if (Held(kKeyEsc)) return;
        // Past the bound (TextPos 512) the bar lies on the first trailing filler line, whose link
        // byte reads 32 but which stands for no article: Enter opens nothing there.
        if (SelectedLink != 0 && Held(kKeyEnter) && WithinScrollBound()) return;
    }
}

void DrawHighlightBar() {
    for (uint16_t i = 0; i < kBarRows; ++i) {
        DrawHighlightedTextRow(static_cast<uint16_t>(TextPos + kBarTop + i),
                               static_cast<uint16_t>(kBarTop + i));
    }
}

void ClearHighlightBar() {
    for (uint16_t i = 0; i < kBarRows; ++i) {
        DrawTextRow(static_cast<uint16_t>(TextPos + kBarTop + i), static_cast<uint16_t>(kBarTop + i));
    }
}

// The row exposed at the bottom goes into window row 0, which becomes the hidden window row 209 once
// RingTop advances; there it must hold the new position's row 209, text row T + 210.
void MenuStepDown() {
    const uint16_t t = TextPos;
    DrawTextRow(static_cast<uint16_t>(t + 1 + kHiddenRow), 0);
    DrawHighlightedTextRow(static_cast<uint16_t>(t + kBelowBar), kBelowBar);
    DrawTextRow(static_cast<uint16_t>(t + kBarTop), kBarTop);
    TextPos = static_cast<uint16_t>(t + 1);
    ++RingTop;
    if (RingTop == kRingRows) {
        ClearHighlightBar();
        RingTop = 0;
        DrawHighlightBar();
    }
    DrawWindowHeader();
}

// RingTop passes through -1 (FFFFh) before it wraps to 209; the bar is cleared at that position.
void MenuStepUp() {
    const uint16_t t = TextPos;
    const uint16_t r = RingTop;
    DrawTextRow(t, 0);
    DrawHighlightedTextRow(static_cast<uint16_t>(t + kAboveBar), kAboveBar);
    DrawTextRow(static_cast<uint16_t>(t + kBarBottom), kBarBottom);
    TextPos = static_cast<uint16_t>(t - 1);
    --RingTop;
    if (RingTop == 0xFFFF) {
        ClearHighlightBar();
        RingTop = kRingRows - 1;
        DrawHighlightBar();
    }
    DrawWindowHeader();
    DrawTextRowAtRingTop(r, static_cast<uint16_t>(t + kFirstTextRow), kFirstTextRow);
}
