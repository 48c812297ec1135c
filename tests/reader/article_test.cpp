/*
 * Tests the article loader and the article viewer against a test issue. Each test writes an
 * archive file to the scratch directory, points the program's contents page and offset table at an
 * IssueFixture, sets SelectedLink, and calls LoadArticle or ArticleViewer. Link k is read from the
 * archive between offsets[k-1] and offsets[k]. The loader places the article behind 168 blank
 * bytes in the article buffer and derives ArticleScrollLimit from its size. The viewer is then
 * driven frame by frame by a FrameScript.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "display/reader_mode.h"
#include "display/text_renderer.h"
#include "input/keyboard.h"
#include "pc/platform.h"
#include "pc/program_exit.h"
#include "reader/article_viewer.h"
#include "reader/reader_fixtures.h"
#include "reader/text_formats.h"
#include "shell/shell.h"

namespace {

using namespace reader_fixtures;

// Fill byte that shows which parts of the buffer the loader left untouched.
constexpr uint8_t kStale = 0xEE;

class ArticleTest : public ReaderTest {
  protected:
    // Article 3 of the given size between two small ones, in the archive file and the offset table.
    void writeIssue(size_t size, size_t bytesInFile = SIZE_MAX) {
        // The offsets come out as 560, 1328 and 1328 + size, so article 3 starts 1328 bytes into
        // the file.
        const Archive archive = MakeArchive({ArticleOfSize(560), ArticleOfSize(768), ArticleOfSize(size)});
        article.assign(archive.bytes.begin() + archive.offsets[2],
                       archive.bytes.begin() + archive.offsets[3]);
        Block file = archive.bytes;
        // A bytesInFile shorter than size truncates the file inside article 3, while the offset
        // table keeps the article's full length.
        file.resize(archive.offsets[2] + std::min(size, bytesInFile));
        scratch.write("tamek2.001", file);
        // emplace destroys an engaged fixture first, so the globals it redirected are restored
        // before the new fixture takes them over.
        issue.emplace(ContentsPageFixture(), archive.offsets);
        SelectedLink = 3;
    }
    uint8_t* buffer() { return pc::DosBlock(ArticleBuffer); }

    Block article;
    std::optional<IssueFixture> issue;
};

struct LimitCase {
    size_t size;
    int16_t limit;
};

TEST_F(ArticleTest, TheArticleLandsBehindFourBlankLinesAndItsWholeLinesSetTheScrollLimit) {
    // The limit is 8 × whole 42-byte lines − 150: 2016 bytes are 48 lines, giving 384 − 150 = 234;
    // 2448 bytes are 58 lines and 12 bytes, giving 464 − 150 = 314, since the part line is not
    // counted.
    const LimitCase cases[] = {{768, -6}, {560, -46}, {2016, 234}, {2448, 314}, {14912, 2690}};
    for (const LimitCase& test : cases) {
        writeIssue(test.size);
        std::fill_n(buffer(), kArticleBufferBytes, kStale);
        LoadArticle();
        EXPECT_EQ(ArticleScrollLimit, test.limit) << test.size << " bytes";
        const uint8_t* loaded = buffer();
        EXPECT_TRUE(std::all_of(loaded, loaded + 168, [](uint8_t b) { return b == 0x20; })) << test.size;
        EXPECT_TRUE(std::equal(article.begin(), article.end(), loaded + 168)) << test.size;
        EXPECT_TRUE(std::all_of(loaded + 168 + test.size, loaded + 15998, [](uint8_t b) {
            return b == 0x20;
        })) << test.size;
        // Bytes from 15998 to the end of the 64000-byte buffer keep the stale fill, because the
        // loader writes nothing there.
        EXPECT_TRUE(std::all_of(loaded + 15998, loaded + 64000, [](uint8_t b) { return b == kStale; }))
            << test.size;
    }
}

TEST_F(ArticleTest, APartLineShowsItsBytesAsHeaderAndCharactersFollowedByBlanks) {
    writeIssue(2448);  // 58 whole lines and 12 bytes
    LoadArticle();
    const uint8_t* partLine = buffer() + 168 + 58 * 42;
    EXPECT_TRUE(std::equal(article.end() - 12, article.end(), partLine));
    EXPECT_TRUE(std::all_of(partLine + 12, partLine + 42, [](uint8_t b) { return b == 0x20; }));
}

TEST_F(ArticleTest, AShortArchiveLeavesTheRestOfTheArticleBlank) {
    writeIssue(2016, 1000);
    LoadArticle();
    // The limit comes from the offset table, not from the 1000 bytes actually read.
    EXPECT_EQ(ArticleScrollLimit, 234);
    EXPECT_TRUE(std::equal(article.begin(), article.begin() + 1000, buffer() + 168));
    EXPECT_TRUE(std::all_of(buffer() + 1168, buffer() + 15998, [](uint8_t b) { return b == 0x20; }));
}

TEST_F(ArticleTest, AnArticleLargerThanTheBufferIsReadOnlyUpToTheBuffersEnd) {
    uint16_t guard = 0;
    ASSERT_TRUE(pc::DosAllocate(16, guard));
    ASSERT_EQ(guard, ArticleBuffer + 4000 + 1);  // the block right behind the article buffer
    std::fill_n(pc::DosBlock(guard), 256, kStale);
    Block file = PatternLines(2000);  // 84000 bytes
    scratch.write("tamek2.001", file);
    // Either span must stop at kArticleRoom bytes, so nothing reaches the guard block.
    const std::pair<uint32_t, uint32_t> spans[] = {{16, 16 + 64000},
                                                   {1000, 16}};  // too long; end before start
    for (const auto& [start, end] : spans) {
        std::array<uint32_t, 40> offsets{};
        offsets[0] = start;
        offsets[1] = end;
        IssueFixture issue(ContentsPageFixture(), offsets);
        SelectedLink = 1;
        LoadArticle();
        EXPECT_TRUE(std::equal(file.begin() + start, file.begin() + start + kArticleRoom, buffer() + 168))
            << start;
        EXPECT_TRUE(std::all_of(pc::DosBlock(guard), pc::DosBlock(guard) + 256, [](uint8_t b) {
            return b == kStale;
        })) << start;
        EXPECT_LT(ArticleScrollLimit, 0) << start;
    }
}

struct FailureCase {
    const char* name;
    bool archivePresent;
    uint16_t link;
};

TEST_F(ArticleTest, AnArticleThatCannotBeReadEndsTheProgramWithThreeBeepsInTextMode) {
    // Link 40 would need offsets[40], one past the 40-entry table.
    const FailureCase cases[] = {{"missing archive", false, 3}, {"link past the table", true, 40}};
    // Saved before InstallKeyboardHandler replaces vector 9, to check that the exit puts it back.
    const pc::InterruptHandler systemKeyboard = machine.cpu.vector(9);
    for (const FailureCase& test : cases) {
        if (test.archivePresent) writeIssue(768);
        InstallKeyboardHandler();
        SelectedLink = test.link;
        const std::string printedBefore = machine.dos.output();
        int returnCode = -1;
        // The program ends by throwing ProgramExit, which the test catches to read the return
        // code.
        try {
            LoadArticle();
        } catch (const pc::ProgramExit& exit) {
            returnCode = exit.returnCode;
        }
        EXPECT_EQ(returnCode, 0) << test.name;
        // Only the output printed during this case is compared: three BEL characters.
        EXPECT_EQ(machine.dos.output().substr(printedBefore.size()), "\a\a\a") << test.name;
        EXPECT_EQ(machine.bios.videoMode(), 0x03) << test.name;
        EXPECT_EQ(machine.cpu.vector(9), systemKeyboard) << test.name;
    }
}

class ArticleViewerTest : public ArticleTest {
  protected:
    static constexpr uint64_t kFirstPass = 18;  // after the viewer's own retrace and its 16-step fade-in

    void SetUp() override {
        ArticleTest::SetUp();
        // These are the menu's position values, which the viewer must give back when it returns.
        TextPos = 200;
        RingTop = 200;
    }
    // Runs the viewer on article 3 with the keys held as given and ESC at `escFrame`.
    void runViewer(size_t size, FrameScript& script, uint64_t escFrame) {
        writeIssue(size);
        script.hold(kKeyEsc, escFrame, escFrame + 1);
        script.onFrame = [this](uint64_t frame) {
            if (frame < kFirstPass) return;
            positions.push_back(TextPos);
            // The window start follows TextPos through the 210-row ring at 90 bytes a row from
            // offset 5760; for example, TextPos 235 gives ring row 25 and start 5760 + 2250 =
            // 8010.
            EXPECT_EQ(RingTop, TextPos % 210) << "frame " << frame;
            EXPECT_EQ(machine.vga.registers().startAddress(), 5760 + 90 * RingTop) << "frame " << frame;
        };
        ArticleViewer();
    }
    uint16_t highest() const { return *std::max_element(positions.begin(), positions.end()); }

    std::vector<uint16_t> positions;  // TextPos at each pass
};

TEST_F(ArticleViewerTest, AnArticleWithANegativeLimitDoesNotMove) {
    FrameScript script(machine, 100);
    for (const uint8_t key : {kKeyGreyDown, kKeyGreyRight, kKeyGreyUp, kKeyGreyLeft})
        script.hold(key, kFirstPass, 60);
    runViewer(768, script, 60);
    EXPECT_EQ(highest(), 0);
}

TEST_F(ArticleViewerTest, DownStopsOneRowPastTheLimitWithEveryRowInItsPlace) {
    FrameScript script(machine, 400);
    script.hold(kKeyGreyDown, kFirstPass, 300);
    writeIssue(2016);
    script.hold(kKeyEsc, 300, 301);
    uint16_t atEsc = 0;
    script.onFrame = [&](uint64_t frame) {
        // Frame 300 records TextPos as the Down run left it, before the ESC takes effect.
        if (frame == 300) atEsc = TextPos;
        if (frame != 299) return;
        // Window row r shows text row TextPos + r, also the rows that came in at the bottom.
        const pc::DisplayImage image = ShownFrame(machine);
        const Block shown(buffer(), buffer() + 16000);
        // Rows 25 to 196 are the scrolling window, and scanline 2r shows its row r.
        for (int r = 25; r <= 196; ++r) {
            ASSERT_EQ(ScreenRow(image, 2 * r),
                      ExpectedTextRow(shown, static_cast<uint16_t>(TextPos + r), false))
                << "window row " << r;
        }
    };
    ArticleViewer();
    EXPECT_EQ(atEsc, 235);
}

struct KeyCase {
    const char* name;
    std::vector<std::tuple<uint8_t, uint64_t, uint64_t>> holds;  // key, frames [from, until)
    uint16_t textPos;
};

TEST_F(ArticleViewerTest, ArrowsMoveOneOrTwoRowsAFrameWithinTheBoundsAndTheMenuPositionComesBack) {
    // Down and Up move one row a frame, Right and Left move two, and held together their moves
    // add. Down with Right for two frames gives 2 × (1 + 2) = 6, and Left from 10 for three frames
    // gives 4. Both ends clamp, at 0 and 235.
    const KeyCase cases[] = {
        {"Right", {{kKeyGreyRight, 18, 23}}, 10},
        {"Down with Right", {{kKeyGreyDown, 18, 20}, {kKeyGreyRight, 18, 20}}, 6},
        {"Right at the limit", {{kKeyGreyDown, 18, 252}, {kKeyGreyRight, 260, 261}}, 235},
        {"Left at row 1", {{kKeyGreyDown, 18, 19}, {kKeyGreyLeft, 30, 31}}, 0},
        {"Left", {{kKeyGreyDown, 18, 28}, {kKeyGreyLeft, 30, 33}}, 4},
        {"Up", {{kKeyGreyDown, 18, 28}, {kKeyGreyUp, 30, 33}}, 7},
    };
    for (const KeyCase& test : cases) {
        // Clears the viewer state left by the previous case, since one fixture serves the whole
        // loop.
        ResetArticleViewer();
        TextPos = RingTop = 200;
        SelectedLink = 3;
        positions.clear();
        FrameScript script(machine, 400);
        for (const auto& [key, from, until] : test.holds) script.hold(key, from, until);
        runViewer(2016, script, 300);
        EXPECT_EQ(positions.back(), test.textPos) << test.name;
        EXPECT_EQ(TextPos, 200) << test.name;
        EXPECT_EQ(RingTop, 200) << test.name;
        EXPECT_EQ(SelectedLink, 3) << test.name;
        // The viewer leaves the article on screen; row 25 holds the header's last row after an up step.
        const pc::DisplayImage image = ShownFrame(machine);
        const Block shown(buffer(), buffer() + 16000);
        for (int r = 26; r <= 196; ++r) {
            const auto y = static_cast<uint16_t>(test.textPos + r);
            ASSERT_EQ(ScreenRow(image, 2 * r), ExpectedTextRow(shown, y, false))
                << test.name << ", window row " << r;
        }
    }
}

}  // namespace
