/*
 * Shows one article in the scrolling window, then restores the menu's scroll state on ESC or
 * Enter. ArticleViewer keeps the menu's TextPos and RingTop aside, loads the article, zeroes both,
 * draws the window and fades in. It then applies the grey arrows once per work period. Each step
 * redraws the ring row scrolling into view and moves TextPos and RingTop together, followed by
 * SetWindowStart.
 */
#include "reader/article_viewer.h"

#include "display/fade.h"
#include "display/reader_mode.h"
#include "display/text_renderer.h"
#include "pc/platform.h"
#include "reader/reader_pass.h"
#include "shell/shell.h"

uint16_t MenuTextPos = 0;
uint16_t MenuRingTop = 0;

namespace {

bool CanStepDown() {
    // The comparison is signed: a short article gives a negative limit, so at TextPos 0 no
    // downward step is taken.
    return static_cast<int16_t>(TextPos) <= ArticleScrollLimit;
}
bool CanStepUp() {
    return TextPos != 0;
}

void StepDown() {
    ArticleStepDown();
    SetWindowStart();
}

void StepUp() {
    ArticleStepUp();
    SetWindowStart();
}

// Keys held together add up within the frame: Down with Right gives three steps down.
void ScrollOnKeys() {
    if (Held(kKeyGreyDown) && CanStepDown()) StepDown();
    if (Held(kKeyGreyUp) && CanStepUp()) StepUp();
    // Each of the two steps is checked on its own, so Right stops exactly at the limit.
    if (Held(kKeyGreyRight) && CanStepDown()) {
        StepDown();
        if (CanStepDown()) StepDown();
    }
    if (Held(kKeyGreyLeft) && CanStepUp()) {
        StepUp();
        if (CanStepUp()) StepUp();
    }
}

}  // namespace

void ArticleViewer() {
    MenuRingTop = RingTop;
    MenuTextPos = TextPos;
    SelectTextBlock(pc::DosBlock(ArticleBuffer));
    LoadArticle();
    RingTop = 0;
    TextPos = 0;
    WaitRetrace();
    DrawWindowHeader();
    FillWindow();
    SetWindowStart();
    FadeFromColor();
    do {
        WaitForWorkTime();
        ScrollOnKeys();
    } while (!Held(kKeyEsc) && !Held(kKeyEnter));
    RingTop = MenuRingTop;
    TextPos = MenuTextPos;
}

// Window row 0 becomes the hidden window row 209 once RingTop advances; it gets that row's text,
// text row T + 210.
void ArticleStepDown() {
    const uint16_t t = TextPos;
    DrawTextRow(static_cast<uint16_t>(t + 1 + kHiddenRow), 0);
    TextPos = static_cast<uint16_t>(t + 1);
    // RingTop wraps to 0 at kRingRows, in step with TextPos.
    RingTop = RingTop + 1 == kRingRows ? 0 : static_cast<uint16_t>(RingTop + 1);
    DrawWindowHeader();
}

void ArticleStepUp() {
    const uint16_t t = TextPos;
    const uint16_t r = RingTop;
    DrawTextRow(t, 0);
    TextPos = static_cast<uint16_t>(t - 1);
    // RingTop wraps from 0 to kRingRows − 1, and the old value `r` is still needed for the redraw
    // below.
    RingTop = r == 0 ? kRingRows - 1 : static_cast<uint16_t>(r - 1);
    DrawWindowHeader();
    DrawTextRowAtRingTop(r, static_cast<uint16_t>(t + kFirstTextRow), kFirstTextRow);
}

void ResetArticleViewer() {
    ArticleScrollLimit = 0;
    MenuTextPos = 0;
    MenuRingTop = 0;
}
