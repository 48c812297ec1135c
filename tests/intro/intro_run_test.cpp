#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/intro_data.h"
#include "intro/intro_layout.h"
#include "support/program_run.h"

namespace {

using testing_support::ProgramRun;

constexpr uint64_t kIntroRetraces = 3024;
constexpr double kIntroHz = 70.09;
constexpr double kReaderHz = 59.98;

// What the whole program shows at each retrace (index = retrace number; entry 0 unused).
struct Recording {
    std::vector<double> hz{0};
    std::vector<uint16_t> start{0};
    std::vector<std::array<uint8_t, 768>> dac{{}};
    std::vector<uint8_t> memoryInFirstPause;

    uint64_t firstRetraceAwayFromIntroRate() const {
        for (uint64_t n = 1; n < hz.size(); ++n) {
            if (std::fabs(hz[n] - kIntroHz) > 0.005) return n;
        }
        return 0;
    }
};

Recording Record(ProgramRun& run) {
    Recording recording;
    run.config.commandTail = " n";
    run.onRetrace = [&](pc::Machine& machine, uint64_t retrace) {
        recording.hz.push_back(machine.vga.beam().timing().refreshHz());
        recording.start.push_back(machine.vga.displayedStartAddress());
        recording.dac.push_back(machine.vga.dac());
        if (retrace == 300) recording.memoryInFirstPause = machine.vga.memory();
    };
    EXPECT_EQ(run.run(), 0);
    return recording;
}

// The start address the intro has set once its n-th retrace wait has returned (index n - 1): the
// fade-in and each pause hold it, each scroll moves it one 80-byte line per frame.
std::vector<uint16_t> StartAfterEachIntroFrame() {
    std::vector<uint16_t> starts;
    int current = 0;
    const auto hold = [&](int frames) {
        starts.insert(starts.end(), frames, static_cast<uint16_t>(current));
    };
    const auto scroll = [&](int lineStep) {
        for (int frame = 0; frame < 120; ++frame)
            starts.push_back(static_cast<uint16_t>(current += 80 * lineStep));
    };
    hold(32 + 280);
    for (int page = 2; page <= 7; ++page) {
        scroll(page % 2 == 0 ? 1 : -1);
        hold(280);
    }
    hold(280 + 32);
    return starts;
}

// Colours 0..127 as the intro palette faded `steps` of 32 steps towards black.
std::array<uint8_t, 384> IntroPaletteFadedOut(int steps) {
    std::array<uint8_t, 384> faded{};
    for (size_t i = 0; i < faded.size(); ++i) {
        faded[i] = static_cast<uint8_t>(IntroData[kIntroPaletteOffset + i] * (32 - steps) / 32);
    }
    return faded;
}

bool DacStartsWith(const std::array<uint8_t, 768>& dac, const std::array<uint8_t, 384>& colors) {
    return std::equal(colors.begin(), colors.end(), dac.begin());
}

TEST(IntroRun, WithoutKeysTheIntroRunsItsFullCourseBeforeTheReader) {
    ProgramRun run;
    run.lastRetrace = kIntroRetraces + 1;
    const Recording recording = Record(run);

    EXPECT_EQ(recording.firstRetraceAwayFromIntroRate(), kIntroRetraces + 1);
    EXPECT_NEAR(recording.hz[kIntroRetraces + 1], kReaderHz, 0.005);

    // A start address written after retrace n is latched at n + 1 and shown in the frame ending at n + 2.
    const std::vector<uint16_t> expected = StartAfterEachIntroFrame();
    ASSERT_EQ(expected.size(), kIntroRetraces);
    EXPECT_EQ(recording.start[1], 0);
    EXPECT_EQ(recording.start[2], 0);
    for (uint64_t n = 1; n + 2 <= kIntroRetraces; ++n) {
        ASSERT_EQ(recording.start[n + 2], expected[n - 1]) << "retrace " << n + 2;
    }

    EXPECT_TRUE(DacStartsWith(recording.dac[1], IntroPaletteFadedOut(32))) << "black before the fade-in";
    EXPECT_TRUE(DacStartsWith(recording.dac[33], IntroPaletteFadedOut(0))) << "full palette after it";
}

// During the first pause the upper page (page 1) is blank and the picture lies below it.
TEST(IntroRun, FirstPauseShowsThePictureUnderABlankPage) {
    ProgramRun run;
    run.lastRetrace = 300;
    const std::vector<uint8_t> memory = Record(run).memoryInFirstPause;
    ASSERT_EQ(memory.size(), 4u * 0x10000);
    const auto pixel = [&](int x, int line) { return memory[4 * (kIntroLineBytes * line + x / 4) + x % 4]; };
    int wrong = 0;
    for (int line = 0; line < 200; ++line) {
        for (int x = 0; x < 320; ++x) {
            const uint8_t expected = line < 120 ? 0 : IntroData[kIntroPictureOffset + 320 * (line - 120) + x];
            wrong += pixel(x, line) != expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

struct EscTap {
    const char* when;
    uint64_t down;
    uint64_t up;
};

// The intro reads ESC only after a pause's retrace wait: a tap that is over by then changes nothing.
TEST(IntroRun, EscReleasedBeforeAPauseLooksIsNotSeen) {
    const EscTap taps[] = {
        {"through the fade-in", 1, 33},
        {"through the first scroll and page drawing", 313, 433},
        {"during a scroll", 720, 800},
        {"at the last frame of a scroll", 1232, 1233},
    };
    for (const EscTap& tap : taps) {
        SCOPED_TRACE(tap.when);
        ProgramRun run;
        run.press("esc", tap.down, tap.up);
        run.lastRetrace = kIntroRetraces + 1;
        EXPECT_EQ(Record(run).firstRetraceAwayFromIntroRate(), kIntroRetraces + 1);
    }
}

struct EscHeld {
    const char* when;
    uint64_t down;
    uint16_t start;  // where the display stays
};

// ESC held in a pause ends it at once: the next retrace is the first of the 32-frame fade-out, which
// starts from the stored palette, and the reader follows; the held ESC then ends the program.
TEST(IntroRun, EscHeldInAPauseGoesStraightToTheFadeOut) {
    const EscHeld cases[] = {
        {"first frame of the first pause", 33, 0},
        {"inside the third pause", 1000, 0},
        {"inside the fourth pause", 1300, 9600},
    };
    for (const EscHeld& held : cases) {
        SCOPED_TRACE(held.when);
        ProgramRun run;
        run.press("esc", held.down);
        const Recording recording = Record(run);
        const uint64_t readerRetrace = held.down + 33;
        ASSERT_GT(recording.hz.size(), readerRetrace);
        EXPECT_EQ(recording.firstRetraceAwayFromIntroRate(), readerRetrace);
        EXPECT_NEAR(recording.hz[readerRetrace], kReaderHz, 0.005);
        for (int step = 0; step < 31; ++step) {
            EXPECT_TRUE(DacStartsWith(recording.dac[held.down + 2 + step], IntroPaletteFadedOut(step)))
                << "fade-out step " << step;
        }
        for (uint64_t n = held.down; n < readerRetrace; ++n) ASSERT_EQ(recording.start[n], held.start) << n;
    }
}

// The glyph of a character: A..Z, 1..9, 0, '.', ',' and '-' in that order; anything else blank (39).
int GlyphOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= '1' && c <= '9') return 26 + c - '1';
    const std::string rest = "0.,-";
    const size_t at = rest.find(c);
    return at == std::string::npos ? 39 : static_cast<int>(35 + at);
}

// Page `page` (1..7) as the screen shows it: 6 rows of 20 cells of 16 x 20 pixels, each cell the
// glyph's 19 rows over one blank line, every line shown on two scanlines.
uint8_t PagePixel(int page, int x, int scanline) {
    const int line = scanline / 2, row = line / 20, y = line % 20, column = x / 16;
    if (y == 19) return 0;
    const int glyph = GlyphOf(IntroText[static_cast<size_t>((page - 1) * 120 + row * 20 + column)]);
    return IntroData[kIntroFontOffset + static_cast<size_t>(glyph * 304 + y * 16 + x % 16)];
}

// Pause k shows page k (the seventh page stays for the eighth pause): pages 1, 3, 5 and 7 above the
// picture (scanlines 0..239), pages 2, 4 and 6 below it (scanlines 160..399).
TEST(IntroRun, EachPauseShowsItsCreditsPageLineForLine) {
    // The last retrace of pause k: the fade-in and the first pause take 312 frames, each later pause
    // follows a 120-frame scroll.
    const auto pauseEnd = [](int k) {
        return static_cast<uint64_t>(312 + 400 * (k - 1) - (k == 8 ? 120 : 0));
    };
    std::map<uint64_t, pc::DisplayImage> shown;
    ProgramRun run;
    run.lastRetrace = pauseEnd(8);
    run.config.commandTail = " n";
    run.onRetrace = [&](pc::Machine& machine, uint64_t retrace) {
        for (int k = 1; k <= 8; ++k) {
            if (retrace == pauseEnd(k)) shown[retrace] = machine.vga.shownFrame();
        }
    };
    EXPECT_EQ(run.run(), 0);
    for (int k = 1; k <= 8; ++k) {
        const int page = std::min(k, 7);
        const bool upper = page % 2 == 1;
        const pc::DisplayImage& image = shown.at(pauseEnd(k));
        ASSERT_EQ(image.width, 320);
        int wrong = 0;
        for (int scanline = 0; scanline < 240; ++scanline) {
            const int screenLine = upper ? scanline : scanline + 160;
            for (int x = 0; x < 320; ++x) {
                wrong +=
                    image.pixels[static_cast<size_t>(screenLine) * 320 + x] != PagePixel(page, x, scanline);
            }
        }
        EXPECT_EQ(wrong, 0) << "pause " << k << " should show page " << page;
    }
}

}  // namespace
