/*
 * Drives the contents menu with a FrameScript of held keys and checks, frame by frame, the scroll
 * position TextPos, the ring row RingTop and SelectedLink, then compares the shown frame with the
 * rows the page should render. The highlight bar covers window rows 104 to 111, so it lies on text
 * line TextPos / 8 + 13, and SelectedLink follows ContentsLinkOfLine of that line. The window's
 * first row sits at 5760 + 90 × RingTop in video memory.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/reader_mode.h"
#include "display/text_renderer.h"
#include "input/keyboard.h"
#include "reader/contents_menu.h"
#include "reader/reader_fixtures.h"
#include "reader/text_formats.h"
#include "shell/shell.h"

namespace {

using namespace reader_fixtures;

// State captured at one frame by runMenu's frame callback.
struct Snapshot {
    uint16_t textPos;
    uint16_t ringTop;
    uint16_t selectedLink;
};

class ContentsMenuTest : public ReaderTest {
  protected:
    ContentsMenuTest() : issue(page, ArticleOffsetTable) {}
    void SetUp() override {
        ReaderTest::SetUp();
        SelectTextBlock(ContentsPage);
        FillWindow();
    }

    // Runs the menu with the keys held as given; returns the frame in which it returned.
    uint64_t runMenu(FrameScript& script) {
        script.onFrame = [this](uint64_t frame) {
            // Grows the vector so that snapshots[frame] is valid for any frame reached; each frame
            // is recorded before that frame's keys take effect.
            snapshots.resize(frame + 1);
            snapshots[frame] = {TextPos, RingTop, SelectedLink};
        };
        ContentsMenu();
        // The frame counter holds the last retrace seen, which is the one during which the menu
        // returned.
        return script.frame();
    }

    void expectBarShownAtTextPos() {
        const pc::DisplayImage image = ShownFrame(machine);
        for (int r = 104; r <= 111; ++r) {
            ASSERT_EQ(ScreenRow(image, 2 * r),
                      ExpectedTextRow(page, static_cast<uint16_t>(TextPos + r), true))
                << "window row " << r << " at TextPos " << TextPos;
        }
    }
    void expectWindowRows(int first, int last) {
        const pc::DisplayImage image = ShownFrame(machine);
        for (int r = first; r <= last; ++r) {
            ASSERT_EQ(ScreenRow(image, 2 * r),
                      ExpectedTextRow(page, static_cast<uint16_t>(TextPos + r), false))
                << "window row " << r << " at TextPos " << TextPos;
        }
    }

    const Block page = ContentsPageFixture();
    IssueFixture issue;
    std::vector<Snapshot> snapshots;
};

TEST_F(ContentsMenuTest, OnFirstEntryTheBarCoversLine13AndSelectsLink1) {
    FrameScript script(machine, 10);
    script.hold(kKeyEsc, 1, 2);
    EXPECT_EQ(runMenu(script), 1u);
    EXPECT_EQ(SelectedLink, 1);
    EXPECT_EQ(TextPos, 0);
    EXPECT_EQ(RingTop, 0);
    EXPECT_EQ(machine.vga.registers().startAddress(), 5760);
    expectBarShownAtTextPos();
}

TEST_F(ContentsMenuTest, HoldingDownScrollsOneLineEveryEightFramesAndUpAtTheTopDoesNothing) {
    FrameScript script(machine, 100);
    script.hold(kKeyGreyUp, 1, 9);
    script.hold(kKeyGreyDown, 9, 33);
    script.hold(kKeyGreyUp, 40, 41);
    script.hold(kKeyEsc, 50, 51);
    runMenu(script);
    // Up at the top, frames 1 to 8, leaves the page at 0.
    for (const uint64_t frame : {2, 5, 9}) EXPECT_EQ(snapshots[frame].textPos, 0) << frame;
    for (const uint64_t frame : {17, 25, 33})
        EXPECT_EQ(snapshots[frame].textPos, (frame - 9) / 8 * 8) << frame;
    // Between whole lines the page moves one row a frame: frame 17 shows 8 and frame 20 shows 11.
    EXPECT_EQ(snapshots[20].textPos, 11);
    // Down was released at 33 with TextPos at 24, a whole line, so the page stays there; the
    // one-frame Up at 40 then takes a whole line back, to 16.
    EXPECT_EQ(snapshots[40].textPos, 24);
    EXPECT_EQ(TextPos, 16);
    EXPECT_EQ(RingTop, 16);
    EXPECT_EQ(machine.vga.registers().startAddress(), 5760 + 90 * 16);
}

TEST_F(ContentsMenuTest, DownAndUpHeldTogetherMoveOneLineDownAndBackInOnePass) {
    FrameScript script(machine, 40);
    script.hold(kKeyGreyDown, 1, 10);
    script.hold(kKeyGreyUp, 1, 10);
    script.hold(kKeyEsc, 20, 21);
    runMenu(script);
    // The upward run's first step shares the frame of the downward run's last.
    const std::vector<uint16_t> expected = {1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 0};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(snapshots[i + 2].textPos, expected[i]) << "frame " << i + 2;
    EXPECT_EQ(TextPos, 0);
    EXPECT_EQ(RingTop, 0);
    EXPECT_EQ(SelectedLink, 1);
    expectBarShownAtTextPos();
}

struct EnterCase {
    int linesDown;
    uint16_t textPos;
    uint16_t selectedLink;
    bool opens;
};

TEST_F(ContentsMenuTest, EnterReturnsOnlyOnALineThatStandsForAnArticle) {
    // TextPos / 8 + 13 names the bar's line; for example, 512 / 8 + 13 = 77 is a filler line whose
    // link byte is 20h, that is 32.
    const EnterCase cases[] = {
        {0, 0, 1, true},       // the first entry
        {1, 8, 0, false},      // a blank line between entries
        {62, 496, 39, true},   // the last entry
        {63, 504, 0, false},   // the closing line
        {70, 512, 32, false},  // the bound stops Down; the bar lies on the first filler line
    };
    for (const EnterCase& test : cases) {
        // Each case starts from freshly reset program state, so the font and the page are set up
        // again as in SetUp.
        ResetProgramState();
        ReaderFont = PatternFont();
        SelectTextBlock(ContentsPage);
        FillWindow();
        // Down held for 8 frames per line moves linesDown lines, and Enter comes 5 frames after
        // the last step.
        const uint64_t enterFrame = 1 + 8 * test.linesDown + 5;
        FrameScript script(machine, enterFrame + 30);
        script.hold(kKeyGreyDown, 1, 1 + 8 * test.linesDown);
        script.hold(kKeyEnter, enterFrame, enterFrame + 20);
        script.hold(kKeyEsc, enterFrame + 20, enterFrame + 21);
        const uint64_t returned = runMenu(script);
        // An Enter that opens an article returns in its first frame; one that does not is ignored
        // until ESC at enterFrame + 20.
        EXPECT_EQ(returned, test.opens ? enterFrame : enterFrame + 20) << test.linesDown << " lines down";
        EXPECT_EQ(TextPos, test.textPos) << test.linesDown << " lines down";
        EXPECT_EQ(SelectedLink, test.selectedLink) << test.linesDown << " lines down";
        expectBarShownAtTextPos();
    }
}

TEST_F(ContentsMenuTest, TheRingWrapsBothWaysWithTheBarKept) {
    // Calls the step routines directly with no FrameScript; the bar is drawn once first.
    DrawHighlightBar();
    for (int k = 1; k <= 210; ++k) {
        MenuStepDown();
        SetWindowStart();
        ASSERT_EQ(TextPos, k);
        // The ring has 210 rows: step 210 brings RingTop back to 0 while TextPos reaches 210.
        ASSERT_EQ(RingTop, k % 210);
        expectBarShownAtTextPos();
        if (k % 8 == 0) {
            ASSERT_EQ(SelectedLink, ContentsLinkOfLine(k / 8 + 13)) << k;
        }
    }
    // After the wrap every row on screen came in at the bottom, and rows leaving the bar past ring row
    // 209 went to the second copy only: the window still shows each text row in its place.
    expectWindowRows(25, 103);
    expectWindowRows(112, 196);
    for (int k = 209; k >= 0; --k) {
        MenuStepUp();
        SetWindowStart();
        ASSERT_EQ(TextPos, k);
        ASSERT_EQ(RingTop, k);  // the first step goes from 0 through -1 to 209
        expectBarShownAtTextPos();
        if (k % 8 == 0) {
            ASSERT_EQ(SelectedLink, ContentsLinkOfLine(k / 8 + 13)) << k;
        }
    }
    expectWindowRows(26, 103);
    expectWindowRows(112, 196);
}

}  // namespace
