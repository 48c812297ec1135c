// Whole runs that scroll the contents page and an article, checked frame by frame against the
// picture the beam draws: the title strip whole above every scrolling frame, and every text row on
// screen the text row it should show, drawn from the stored font.
//
// A frame shows the position (TextPos T, RingTop R) set in the pass before it, and its first 50
// scanlines (window rows 0..24, the strip) are drawn before its own pass begins. What that pass
// draws into the window shows on the rest of the same frame:
// - a step down redraws the strip one ring row lower, so the strip's last row lands on window row 25
//   (a second step in the frame: rows 25 and 26 carry the strip's rows 23 and 24), unless that
//   strip went to ring row 0 after the ring's wrap, which is not on screen;
// - a step up redraws window row 25 with its own text; the frame after the last step up shows the
//   strip's last row there, since the strip one ring row higher left it in the ring row now at 25;
// - the article viewer fills the window after drawing the strip, so window row 24 shows its text row
//   (a blank one: the buffer begins with four blank lines) until the first step redraws the strip;
// - in the contents menu a step down highlights the row under the bar and clears the bar's top row
//   (the bar shows on window rows 105..112 for that frame), a step up highlights the row above it
//   and clears its bottom row (rows 103..110); at the step up from RingTop 0 the bar is cleared and
//   redrawn in the ring's second copy, off screen, so no row is highlighted in that frame.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "data/article_offsets.h"
#include "data/contents_page.h"
#include "data/reader_font.h"
#include "data/reader_graphics.h"
#include "display/reader_mode.h"
#include "support/program_run.h"

namespace {

using testing_support::ProgramRun;
using Block = std::vector<uint8_t>;
using PixelRow = std::array<uint8_t, 360>;

constexpr uint64_t kMenuReady = 400;  // the intro is skipped at retrace 200; the menu runs well before this
constexpr int kStripRows = 25;
constexpr int kShownRows = 197;

PixelRow StripRow(int row) {
    PixelRow pixels{};
    for (int x = 0; x < 360; ++x) {
        pixels[x] =
            ReaderGraphics[kWindowHeaderOffset + kWindowHeaderPlaneBytes * (x % 4) + 90 * row + x / 4];
    }
    return pixels;
}

// Text row y of a block: the stored glyphs with their background as colour 32, ink 35, 4 more when
// highlighted, and the strip's right-hand end beside them.
PixelRow TextRow(const Block& block, uint16_t y, bool highlighted) {
    PixelRow pixels = StripRow(kStripRows - 1);
    const size_t line = static_cast<uint16_t>(y / 8 * 42);
    for (int x = 0; x < 320; ++x) {
        const uint8_t stored = StoredReaderFont[block.at(line + 2 + x / 8) * 64 + y % 8 * 8 + x % 8];
        pixels[x] = static_cast<uint8_t>((stored == 0 ? 32 : stored) + (highlighted ? 4 : 0));
    }
    return pixels;
}

struct Position {
    uint16_t textPos;
    uint16_t ringTop;
};

class FrameExpectation {
  public:
    FrameExpectation(const Block& block, bool menu) : block_(block), menu_(menu), filledRow24_(!menu) {}

    // Window row `row` of the frame that shows `shown` while its pass takes `steps` (negative: up).
    PixelRow row(int row, Position shown, int steps) const {
        if (row == kStripRows - 1 && filledRow24_)
            return TextRow(block_, static_cast<uint16_t>(shown.textPos + row), false);
        if (row < kStripRows) return StripRow(row);
        for (int step = steps; step >= 1; --step) {  // the last strip drawn in the frame lies on top
            const int first = step;                  // window row of that strip's first row
            if (shown.ringTop + step < 210 && row <= first + kStripRows - 1) return StripRow(row - first);
        }
        if (row == kStripRows && steps == 0 && strip25_) return StripRow(kStripRows - 1);
        return TextRow(block_, static_cast<uint16_t>(shown.textPos + row), inBar(row, shown, steps));
    }

    void frameDone(int steps) {
        if (steps != 0) {
            strip25_ = steps < 0;
            filledRow24_ = false;
        }
    }

  private:
    bool inBar(int row, Position shown, int steps) const {
        if (!menu_) return false;
        if (steps < 0 && shown.ringTop == 0) return false;
        const int top = 104 + (steps > 0 ? 1 : steps < 0 ? -1 : 0);
        return row >= top && row < top + 8;
    }

    const Block& block_;
    bool menu_;
    bool filledRow24_;      // no step since the window was filled: row 24 holds text
    bool strip25_ = false;  // the last step was up: window row 25 holds the strip's last row
};

Block ContentsBlock() {
    return Block(ContentsPageData.begin(), ContentsPageData.end());
}

// The article buffer as the viewer fills it: four blank lines, the article, blanks.
Block ArticleBlock(int article) {
    std::ifstream archive(std::string(TAMEK2_DATA_DIR) + "/tamek2.001", std::ios::binary);
    const Block bytes{std::istreambuf_iterator<char>(archive), {}};
    Block block(168, 0x20);
    block.insert(block.end(), bytes.begin() + ArticleOffsetTable[article - 1],
                 bytes.begin() + ArticleOffsetTable[article]);
    block.resize(16000, 0x20);
    return block;
}

struct Hold {
    const char* key;
    uint64_t from;  // retraces after kMenuReady
    uint64_t until;
};

struct ScrollCase {
    const char* name;
    int article;  // 0: the contents menu
    std::vector<Hold> holds;
    uint64_t checkFrom;  // frames checked, after kMenuReady
    uint64_t checkUntil;
    uint16_t endTextPos;
};

// Four lines down put entry 2 under the bar; Enter opens article 2 (96 lines).
const std::vector<Hold> kOpenArticle2 = {{"down", 0, 30}, {"enter", 40, 41}};

const std::vector<ScrollCase>& ScrollCases() {
    static const std::vector<ScrollCase> cases = {
        {"menu Down from the top", 0, {{"down", 0, 40}}, 0, 60, 40},
        {"menu Up from below", 0, {{"down", 0, 70}, {"up", 100, 140}}, 90, 160, 32},
        {"menu across the ring wrap", 0, {{"down", 0, 220}, {"up", 240, 270}}, 0, 290, 192},
        {"article Down", 2, {kOpenArticle2[0], kOpenArticle2[1], {"down", 100, 160}}, 95, 180, 60},
        {"article Right across the ring wrap",
         2,
         {kOpenArticle2[0], kOpenArticle2[1], {"right", 100, 210}},
         95,
         230,
         220},
        {"article Up after Right",
         2,
         {kOpenArticle2[0], kOpenArticle2[1], {"right", 100, 130}, {"up", 150, 170}},
         95,
         190,
         40},
    };
    return cases;
}

TEST(ScrollPicture, EveryScrollingFrameShowsTheStripWholeAndEachTextRowInItsPlace) {
    for (const ScrollCase& test : ScrollCases()) {
        SCOPED_TRACE(test.name);
        ProgramRun run;
        run.config.commandTail = " n";
        run.config.dataDirectory = TAMEK2_DATA_DIR;
        run.press("esc", 200, 205);
        for (const Hold& hold : test.holds)
            run.press(hold.key, kMenuReady + hold.from, kMenuReady + hold.until);
        run.lastRetrace = kMenuReady + test.checkUntil;
        const Block block = test.article ? ArticleBlock(test.article) : ContentsBlock();
        FrameExpectation expectation(block, test.article == 0);
        Position previous{};
        int framesChecked = 0;
        run.onRetrace = [&](pc::Machine& machine, uint64_t retrace) {
            const Position now{TextPos, RingTop};
            const int steps = static_cast<int16_t>(now.textPos - previous.textPos);
            if (retrace > kMenuReady + test.checkFrom && !::testing::Test::HasFatalFailure()) {
                const pc::DisplayImage& frame = machine.vga.shownFrame();
                ASSERT_EQ(frame.startAddress, 90 * (previous.ringTop + 64)) << "retrace " << retrace;
                for (int row = 0; row < kShownRows; ++row) {
                    const PixelRow expected = expectation.row(row, previous, steps);
                    for (const int scanline : {2 * row, 2 * row + 1}) {
                        if (scanline > 392) break;  // the split: the logo from scanline 393 on
                        ASSERT_TRUE(std::equal(expected.begin(), expected.end(),
                                               frame.pixels.begin() + scanline * frame.width))
                            << "retrace " << retrace << ", window row " << row << ", TextPos "
                            << previous.textPos << ", RingTop " << previous.ringTop << ", steps " << steps;
                    }
                }
                ++framesChecked;
                expectation.frameDone(steps);
            }
            previous = now;
        };
        EXPECT_EQ(run.run(), 0);
        EXPECT_EQ(previous.textPos, test.endTextPos);
        EXPECT_GE(framesChecked, 60);
    }
}

}  // namespace
