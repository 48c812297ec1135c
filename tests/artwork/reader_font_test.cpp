#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/reader_font.h"

namespace {

constexpr uint8_t kInk = 35;

bool Ink(int code, int x, int y) {
    return StoredReaderFont[code * 64 + y * 8 + x] == kInk;
}

std::string Picture(int code) {
    std::string rows;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) rows += Ink(code, x, y) ? '#' : '.';
        rows += '\n';
    }
    return rows;
}

bool IsBoxGlyph(int code) {
    return code >= 176 && code <= 223;
}

bool RowHasInk(int code, int y) {
    for (int x = 0; x < 8; ++x) {
        if (Ink(code, x, y)) return true;
    }
    return false;
}

// The lowest inked row; -1 for a blank glyph.
int BottomRow(int code) {
    int y = 7;
    while (y >= 0 && !RowHasInk(code, y)) --y;
    return y;
}

// The top row of the glyph's lowest run of inked rows: the body under the dot of i and j.
int BodyTop(int code) {
    int y = BottomRow(code);
    while (y > 0 && RowHasInk(code, y - 1)) --y;
    return y;
}

int TopRow(int code) {
    int y = 0;
    while (y < 8 && !RowHasInk(code, y)) ++y;
    return y;
}

TEST(ReaderFont, EveryByteIsBackgroundOrInk) {
    for (size_t i = 0; i < StoredReaderFont.size(); ++i) {
        ASSERT_TRUE(StoredReaderFont[i] == 0 || StoredReaderFont[i] == kInk) << "byte " << i;
    }
}

TEST(ReaderFont, TheNullAndBlankGlyphsAreEmptyAndTextGlyphsAreNot) {
    for (const int code : {0, 32}) EXPECT_EQ(Picture(code).find('#'), std::string::npos) << code;
    for (const char c : std::string("AZaz09.,!?")) EXPECT_NE(Picture(c).find('#'), std::string::npos) << c;
}

// Lowercase letters with descenders: g j p q y, c cedilla, y diaeresis and mu.
bool IsDescender(int code) {
    return std::string("gjpqy\x87\x98\xE6").find(static_cast<char>(code)) != std::string::npos;
}

// Row 7 lies against the next line's row 0: only the descenders' tails may reach it.
TEST(ReaderFont, GlyphsOutsideTheBoxRangeLeaveTheLastColumnBlankAndTheLastRowToDescenders) {
    for (int code = 0; code < 256; ++code) {
        if (IsBoxGlyph(code)) continue;
        for (int i = 0; i < 8; ++i) {
            EXPECT_FALSE(Ink(code, 7, i)) << "glyph " << code << " column 7, row " << i;
            if (IsDescender(code)) continue;
            EXPECT_FALSE(Ink(code, i, 7)) << "glyph " << code << " row 7, column " << i;
        }
    }
}

TEST(ReaderFont, LettersAreSevenPixelsWide) {
    const std::string narrow = "Iiltj";  // drawn narrower than the cell by design
    for (const std::string& letters :
         {std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string("abcdefghijklmnopqrstuvwxyz")}) {
        for (const char c : letters) {
            if (narrow.find(c) != std::string::npos) continue;
            bool left = false;
            bool right = false;
            for (int y = 0; y < 8; ++y) {
                left = left || Ink(c, 0, y);
                right = right || Ink(c, 6, y);
            }
            EXPECT_TRUE(left && right) << c << "\n" << Picture(c);
        }
    }
}

TEST(ReaderFont, SixColumnGlyphsAreWidenedAndDescendersKeepTheirTails) {
    EXPECT_EQ(Picture('A'),
              "..###...\n"
              ".#####..\n"
              "##...##.\n"
              "##...##.\n"
              "#######.\n"
              "##...##.\n"
              "##...##.\n"
              "........\n");
    EXPECT_EQ(Picture('g'),
              "........\n"
              "........\n"
              ".###.##.\n"
              "##..##..\n"
              "##..##..\n"
              ".#####..\n"
              "....##..\n"
              "#####...\n");
    EXPECT_EQ(Picture('j'),
              ".....##.\n"
              "........\n"
              ".....##.\n"
              ".....##.\n"
              ".....##.\n"
              "##...##.\n"
              "##...##.\n"
              ".#####..\n");
}

// The lines of lowercase letters come from a, c, e and o: their top row is the x-height, their
// bottom row the baseline. Capitals and ascenders fill the cell down to the baseline, and the
// descenders' tails take the one row left below it, so a whole letter is as tall as the cell.
class LetterLines : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char c : std::string("ceo")) {
            ASSERT_EQ(TopRow(c), TopRow('a')) << c << " and a disagree on the x-height\n" << Picture(c);
            ASSERT_EQ(BottomRow(c), BottomRow('a')) << c << " and a disagree on the baseline\n" << Picture(c);
        }
        ASSERT_LT(baseline, 7) << "no row left below the baseline for a descender";
    }

    const int xHeight = TopRow('a');
    const int baseline = BottomRow('a');
};

TEST_F(LetterLines, DescendersStandOnTheXHeightAndHangBelowTheBaseline) {
    for (const char c : std::string("gjpqy")) {
        EXPECT_EQ(BodyTop(c), xHeight) << c << "\n" << Picture(c);
        EXPECT_GT(BottomRow(c), baseline) << c << "\n" << Picture(c);
    }
}

TEST_F(LetterLines, OtherLettersReachTheXHeightOrTheCellTopAndStandOnTheBaseline) {
    struct Group {
        std::string letters;
        int top;
    };
    const Group groups[] = {
        {"acemnorsuvwxz", xHeight},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZbdfhiklt", 0},
    };
    for (const Group& group : groups) {
        for (const char c : group.letters) {
            EXPECT_EQ(TopRow(c), group.top) << c << "\n" << Picture(c);
            EXPECT_EQ(BottomRow(c), baseline) << c << "\n" << Picture(c);
        }
    }
}

TEST(ReaderFont, BoxDrawingAndBlockGlyphsReachTheCellEdges) {
    using Points = std::vector<std::pair<int, int>>;
    const std::vector<std::pair<int, Points>> cases = {
        {0xB3, {{3, 0}, {3, 7}}},                  // single vertical
        {0xC4, {{0, 4}, {7, 4}}},                  // single horizontal
        {0xC5, {{3, 0}, {3, 7}, {0, 4}, {7, 4}}},  // single cross
        {0xBA, {{2, 0}, {2, 7}, {4, 0}, {4, 7}}},  // double vertical
        {0xCD, {{0, 3}, {7, 3}, {0, 5}, {7, 5}}},  // double horizontal
        {0xC9, {{7, 3}, {7, 5}, {2, 7}, {4, 7}}},  // double down and right
        {0xDB, {{0, 0}, {7, 0}, {0, 7}, {7, 7}}},  // full block
        {0xDC, {{0, 4}, {7, 4}, {0, 7}, {7, 7}}},  // lower half
        {0xDF, {{0, 0}, {7, 0}, {0, 3}, {7, 3}}},  // upper half
        {0xDD, {{0, 0}, {3, 0}, {0, 7}, {3, 7}}},  // left half
        {0xDE, {{4, 0}, {7, 0}, {4, 7}, {7, 7}}},  // right half
    };
    for (const auto& [code, points] : cases) {
        for (const auto& [x, y] : points)
            EXPECT_TRUE(Ink(code, x, y)) << "glyph " << code << " (" << x << ", " << y << ")\n"
                                         << Picture(code);
    }
}

}  // namespace
