/*
 * Tests the text row renderer by filling all video memory with a sentinel, drawing, and comparing
 * whole ring rows with expected pixel rows turned into plane form by ToPlanes. Because every test
 * refills the sentinel first, writtenBytes shows exactly how many bytes a draw touched. The cases
 * cover where a row lands in the ring and its second copy 210 rows further on, highlighting and
 * the selected link, whole-window fills, 16-bit line offsets and font preparation.
 */
#include <gtest/gtest.h>

#include "data/reader_font.h"
#include "display/reader_mode.h"
#include "display/text_renderer.h"
#include "reader/reader_fixtures.h"

namespace {

using namespace reader_fixtures;

constexpr uint8_t kSentinel = 0xFE;  // above every pattern-font colour, highlighted or not

// Pixel x goes to plane x % 4 at byte x / 4, so for example x = 6 lands in plane 2, byte 1: the
// same interleaved layout that VideoRow reads back.
PlaneRows ToPlanes(const PixelRow& pixels) {
    PlaneRows rows{};
    for (int x = 0; x < kScreenWidth; ++x) rows[x % 4][x / 4] = pixels[x];
    return rows;
}

class TextRendererTest : public ReaderTest {
  protected:
    void SetUp() override {
        ReaderTest::SetUp();
        // After a draw, any byte that still holds the sentinel was never written, because no font
        // colour equals it.
        FillVideo(kSentinel);
    }
    // Bytes of all four planes that no longer hold the sentinel.
    size_t writtenBytes() const {
        size_t count = 0;
        // Counting over the whole memory catches a stray write anywhere, not only in the rows a
        // test checks.
        for (const uint8_t byte : machine.vga.memory()) count += byte != kSentinel;
        return count;
    }
    PlaneRows ringRow(int ringRow) const { return VideoRow(machine, RingRowOffset(ringRow)); }
};

// One case: a draw at RingTop and window row r of glyph row y must land on both listed ring rows.
struct Placement {
    uint16_t ringTop;
    uint16_t r;
    uint16_t y;
    int firstRingRow;
    int secondRingRow;
};

TEST_F(TextRendererTest, ARowGoesToRingRowRingTopPlusRAndAgain210RowsFurtherWithoutWrap) {
    const Block block = PatternLines(10);
    SelectTextBlock(block.data());
    // The first ring row is RingTop + r in 16 bits, so 0xFFFF + 104 wraps to 103. The copy is 210
    // rows further with no reduction modulo 210, as RingTop 210 with r 104 gives 314 and 524.
    const Placement placements[] = {
        {0, 0, 0, 0, 210},            // glyph row 0
        {0, 209, 7, 209, 419},        // glyph row 7, the last ring row
        {200, 20, 37, 220, 430},      // first write in the second copy, second past it
        {0xFFFF, 104, 12, 103, 313},  // RingTop -1, as in a bar clear while scrolling up
        {210, 104, 79, 314, 524},     // RingTop 210, as in a bar clear while scrolling down
    };
    for (const Placement& at : placements) {
        // Refilled for each case so that writtenBytes counts only this draw.
        FillVideo(kSentinel);
        RingTop = at.ringTop;
        DrawTextRow(at.y, at.r);
        const PlaneRows expected = ToPlanes(ExpectedTextRow(block, at.y, false));
        EXPECT_EQ(ringRow(at.firstRingRow), expected) << "RingTop " << at.ringTop << ", r " << at.r;
        EXPECT_EQ(ringRow(at.secondRingRow), expected) << "RingTop " << at.ringTop << ", r " << at.r;
        // Two copies times four planes times 90 bytes: exactly the two rows and nothing more.
        EXPECT_EQ(writtenBytes(), 2u * 4 * 90) << "RingTop " << at.ringTop << ", r " << at.r;
    }
}

TEST_F(TextRendererTest, HighlightRaisesGlyphColoursByFourKeepsTheStripAndTakesTheLink) {
    const Block page = ContentsPageFixture();
    SelectTextBlock(page.data());
    const std::pair<int, uint16_t> lines[] = {{2, 32}, {12, 0}, {17, 2}, {75, 39}};  // line, link
    for (const auto& [line, link] : lines) {
        const auto y = static_cast<uint16_t>(8 * line + 3);
        // Starting from 0xFFFF proves that the highlighted draw set the link itself.
        SelectedLink = 0xFFFF;
        DrawHighlightedTextRow(y, 50);
        EXPECT_EQ(SelectedLink, link) << "line " << line;
        PixelRow highlighted = ExpectedTextRow(page, y, false);
        for (int x = 0; x < 320; ++x) highlighted[x] = static_cast<uint8_t>(highlighted[x] + 4);
        EXPECT_EQ(ringRow(50), ToPlanes(highlighted)) << "line " << line;
        // A plain draw over the highlighted row restores the unhighlighted colours.
        DrawTextRow(y, 50);
        EXPECT_EQ(ringRow(50), ToPlanes(ExpectedTextRow(page, y, false))) << "line " << line;
        EXPECT_EQ(ringRow(260), ringRow(50));
    }
}

TEST_F(TextRendererTest, FillWindowDrawsWindowRows24To209InBothCopiesFromTextPos) {
    const Block block = PatternLines(40);
    SelectTextBlock(block.data());
    // Window row r shows glyph row TextPos + r, so row 24 shows glyph row 37. Rows 24 to 209 make
    // 186 rows.
    TextPos = 13;
    FillWindow();
    for (int r = 24; r < 210; ++r) {
        const PlaneRows expected = ToPlanes(ExpectedTextRow(block, static_cast<uint16_t>(13 + r), false));
        ASSERT_EQ(ringRow(r), expected) << r;
        ASSERT_EQ(ringRow(r + 210), expected) << r;
    }
    EXPECT_EQ(writtenBytes(), 2u * 186 * 4 * 90);
}

TEST_F(TextRendererTest, TheLineOffsetOfATextRowIsTakenModulo65536) {
    // Row 12491 is line 1561, at byte 65562, which a 16-bit offset reads at byte 26.
    Block block(65562 + 42, 0);
    const Block line = PatternLines(1);
    // The pattern sits only at byte 26, so the expected row appears only if the offset wraps at
    // 65536.
    std::copy(line.begin(), line.end(), block.begin() + 26);
    SelectTextBlock(block.data());
    DrawTextRow(8 * 1561 + 3, 30);
    EXPECT_EQ(ringRow(30), ToPlanes(ExpectedTextRow(line, 3, false)));
}

TEST(FontPreparation, BackgroundBytesBecome32OtherBytesStayAndResetRestoresTheStoredFont) {
    for (size_t i = 0; i < ReaderFont.size(); ++i)
        ReaderFont[i] = static_cast<uint8_t>(i % 3 == 0 ? 0 : i % 251);
    PrepareFont();
    for (size_t i = 0; i < ReaderFont.size(); ++i) {
        // Both kinds of zero byte become 32, and every other byte keeps its value.
        ASSERT_EQ(ReaderFont[i], i % 3 == 0 || i % 251 == 0 ? 32 : i % 251) << i;
    }
    ResetTextRenderer();
    EXPECT_EQ(ReaderFont, StoredReaderFont);
}

}  // namespace
