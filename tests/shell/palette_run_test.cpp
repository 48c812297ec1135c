// The colours of a whole run, frame by frame: the intro's fades, the reader's first fade-in, an
// article and back, and the closing fade, each worked out from the fade arithmetic.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "data/intro_data.h"
#include "data/reader_palette.h"
#include "support/program_run.h"

namespace {

using testing_support::ProgramRun;
using Colours = std::array<uint8_t, 768>;

struct Fade {
    const uint8_t* target;  // colours first..end-1
    int first;
    int end;
    int flat;  // the same value for red, green and blue, or colour 0 of the reader palette (-1)
    int steps;
    bool fromFlat;
};

// The colours after `done` of the fade's steps: each component moves by (flat - target) x 256 /
// steps, truncated, per step, from the target (fade out) or from the flat colour (fade in); the DAC
// shows the integer part.
Colours Faded(Colours colours, const Fade& fade, int done) {
    for (int i = fade.first; i < fade.end; ++i) {
        for (int c = 0; c < 3; ++c) {
            const int target = fade.target[(i - fade.first) * 3 + c] * 256;
            const int flat = (fade.flat < 0 ? ReaderPalette[c] : fade.flat) * 256;
            const int step = (flat - target) / fade.steps;
            const int value = fade.fromFlat ? flat - done * step : target + done * step;
            colours[i * 3 + c] = static_cast<uint8_t>(value >> 8);
        }
    }
    return colours;
}

// What each retrace shows, built from the program's sequence of retrace waits.
class Timeline {
  public:
    // Retraces up to and including `retrace` show the colours as they stand.
    void holdUntil(uint64_t retrace) {
        while (shown_.size() <= retrace) shown_.push_back(colours_);
    }
    // A fade whose first retrace wait returns at `firstWait`: the upload after wait k is shown from
    // the next retrace on; after the last wait the final state is uploaded at once, so the state
    // before it is never shown. Returns the last wait.
    uint64_t fade(const Fade& fade, uint64_t firstWait) {
        holdUntil(firstWait);
        for (int k = 1; k < fade.steps; ++k) {
            colours_ = Faded(colours_, fade, k - 1);
            holdUntil(firstWait + k);
        }
        colours_ = Faded(colours_, fade, fade.steps);
        return firstWait + fade.steps - 1;
    }
    const std::vector<Colours>& shown() const { return shown_; }

  private:
    Colours colours_{};  // the DAC as the program left it: black after the intro mode is set
    std::vector<Colours> shown_{Colours{}};
};

constexpr uint64_t kIntroEsc = 200, kEnter = 400, kArticleEsc = 500, kMenuEsc = 600;

TEST(PaletteRun, EveryFrameShowsTheFadeArithmeticsColours) {
    const uint8_t* introPalette = IntroData.data() + kIntroPaletteOffset;
    const uint8_t* reader = ReaderPalette.data();
    Timeline timeline;
    timeline.fade({introPalette, 0, 128, 0, 32, true}, 1);
    timeline.fade({introPalette, 0, 128, 0, 32, false}, kIntroEsc + 1);  // ESC seen in the pause
    // The reader screen is built black, one retrace wait, then its 32-step fade-in.
    const uint64_t readerShown = timeline.fade({reader, 0, 255, 0, 32, true}, kIntroEsc + 32 + 2);
    // Enter in the menu: colours 0..39 to the background, one wait in the viewer, and back in.
    uint64_t last = timeline.fade({reader, 0, 40, -1, 16, false}, kEnter + 1);
    last = timeline.fade({reader, 0, 40, -1, 16, true}, last + 2);
    // ESC in the article: out again, one wait to show the menu's frame, and in.
    last = timeline.fade({reader, 0, 40, -1, 16, false}, kArticleEsc + 1);
    const uint64_t menuBack = timeline.fade({reader, 0, 40, -1, 16, true}, last + 2);
    // ESC in the menu: 64 steps with the music off; the program ends right after the last wait.
    last = timeline.fade({reader, 0, 255, 0, 64, false}, kMenuEsc + 1);

    ProgramRun run;
    run.config.commandTail = " n";
    run.config.dataDirectory = TAMEK2_DATA_DIR;
    run.press("esc", kIntroEsc, kIntroEsc + 5);
    run.press("enter", kEnter, kEnter + 1);
    run.press("esc", kArticleEsc, kArticleEsc + 1);
    run.press("esc", kMenuEsc);
    std::vector<Colours> shown{Colours{}};
    std::vector<uint8_t> menuBefore, menuAfter;
    run.onRetrace = [&](pc::Machine& machine, uint64_t retrace) {
        shown.push_back(machine.vga.shownFrame().dac);
        if (retrace == kEnter) menuBefore = machine.vga.shownFrame().pixels;
        if (retrace == menuBack + 20) menuAfter = machine.vga.shownFrame().pixels;
    };
    EXPECT_EQ(run.run(), 0);
    ASSERT_EQ(shown.size(), last + 1);
    const std::vector<Colours>& expected = timeline.shown();
    for (uint64_t retrace = 1; retrace <= last; ++retrace) {
        ASSERT_EQ(shown[retrace], expected[retrace]) << "retrace " << retrace;
    }
    EXPECT_GT(readerShown, kIntroEsc + 32);
    // The menu is back as it was before the article.
    ASSERT_FALSE(menuBefore.empty());
    EXPECT_EQ(menuAfter, menuBefore);
}

}  // namespace
