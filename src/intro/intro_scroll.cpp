/*
 * Moves the display start address one line per retrace to scroll between the page areas, and waits
 * out pauses while checking ESC after each retrace.
 */
#include "intro/intro_scroll.h"

#include "display/vga_helpers.h"
#include "input/keyboard.h"
#include "intro/intro_layout.h"

namespace {

constexpr int kScrollFrames = 120;
constexpr int kPauseFrames = 280;

void ScrollFrom(uint16_t start, int lineStep) {
    for (int frame = 1; frame <= kScrollFrames; ++frame) {
        WaitRetrace();
        // From the upper area, frame 120 gives 0 + 120 × 80 = 9600, the picture area; from 9600
        // going backward it ends at 0.
        SetStartAddress(static_cast<uint16_t>(start + frame * lineStep * kIntroLineBytes));
    }
}

}  // namespace

void ScrollToLowerPage() {
    ScrollFrom(kUpperPageArea, 1);
}
void ScrollToUpperPage() {
    ScrollFrom(kPictureArea, -1);
}

bool IntroPause() {
    for (int frame = 0; frame < kPauseFrames; ++frame) {
        WaitRetrace();
        if (Held(kKeyEsc)) return true;
    }
    return false;
}
