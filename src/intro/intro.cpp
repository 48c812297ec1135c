#include "intro/intro.h"

#include "data/intro_data.h"
#include "display/fade.h"
#include "display/vga_helpers.h"
#include "intro/intro_layout.h"
#include "intro/intro_page.h"
#include "intro/intro_scroll.h"
#include "pc/platform.h"

namespace {

constexpr uint16_t kClearedBytes = 64000;
constexpr uint16_t kPicturePlaneBytes = 6400;  // 80 lines of 80 bytes
constexpr uint16_t kIntroFadeSteps = 32;
constexpr uint16_t kIntroColors = 128;
constexpr int kScrolls = 6;

void ClearIntroScreen() {
    SetMapMask(pc::vga::kAllPlanes);
    for (uint16_t offset = 0; offset < kClearedBytes; ++offset) pc::VideoWrite(offset, 0);
}

// Picture pixel x of a row goes to plane x mod 4, so plane p takes every 4th byte from byte p.
void CopyIntroPicture() {
    for (int plane = 0; plane < 4; ++plane) {
        SetMapMask(static_cast<uint8_t>(1 << plane));
        for (uint16_t i = 0; i < kPicturePlaneBytes; ++i) {
            pc::VideoWrite(static_cast<uint16_t>(kPictureArea + i),
                           IntroData[kIntroPictureOffset + 4 * i + plane]);
        }
    }
}

// Colours 0..127 between black and the intro palette in 32 frames.
void FadeIntroPalette(uint16_t fromFlat) {
    SetUpFade(IntroData.data() + kIntroPaletteOffset, kIntroColors, kIntroFadeSteps, fromFlat, kBlack);
    RunFade();
}

// Pages 1 and 2 are drawn at once; each later page goes into the area a scroll has just taken off
// the screen. Returns early when ESC ends a pause.
void ShowCredits() {
    DrawIntroPage(kUpperPageArea);
    DrawIntroPage(kLowerPageArea);
    if (IntroPause()) return;
    for (int scroll = 1; scroll <= kScrolls; ++scroll) {
        const bool towardsLowerPage = scroll % 2 == 1;
        if (towardsLowerPage) {
            ScrollToLowerPage();
        } else {
            ScrollToUpperPage();
        }
        if (scroll < kScrolls) DrawIntroPage(towardsLowerPage ? kUpperPageArea : kLowerPageArea);
        if (IntroPause()) return;
    }
    IntroPause();  // the last page stays for a second pause
}

}  // namespace

void PlayIntro() {
    SetIntroMode();
    BlackPalette();
    ClearIntroScreen();
    CopyIntroPicture();
    FadeIntroPalette(1);
    ShowCredits();
    FadeIntroPalette(0);
}

void ResetIntro() {
    IntroTextPosition = 0;
}
