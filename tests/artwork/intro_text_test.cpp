/*
 * Checks IntroText as 7 pages of 6 rows, each row 20 characters with no separators. The checks
 * cover the character set the intro can show, which rows of each page carry text, the framing of
 * the title on page 2, and the dotted role and name rows on page 6.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/intro_data.h"

namespace {

std::string Row(int page, int row) {
    // Page p row r starts at (p - 1) * 120 + (r - 1) * 20. For example, page 2 row 4 starts at 120
    // + 60 = 180.
    return std::string(IntroText.data() + (page - 1) * 120 + (row - 1) * 20, 20);
}

bool IsBlank(const std::string& row) {
    return row.find_first_not_of(' ') == std::string::npos;
}

bool IsLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

TEST(IntroText, HoldsOnlyCharactersTheIntroShows) {
    for (size_t i = 0; i < IntroText.size(); ++i) {
        const char c = IntroText[i];
        EXPECT_TRUE(IsLetterOrDigit(c) || c == ' ' || c == '.' || c == ',' || c == '-') << "character " << i;
    }
}

TEST(IntroText, TextStandsOnlyInTheRowsOfEachPagesLayout) {
    // Each string lists the rows that carry text on that page. Page 1 is blank throughout, and
    // page 7 uses rows 1, 2, 4, 5 and 6.
    const std::string layout[7] = {"", "4", "135", "4", "24", "246", "12456"};
    for (int page = 1; page <= 7; ++page) {
        for (int row = 1; row <= 6; ++row) {
            const bool carriesText = layout[page - 1].find(static_cast<char>('0' + row)) != std::string::npos;
            EXPECT_EQ(!IsBlank(Row(page, row)), carriesText)
                << "page " << page << " row " << row << ": " << Row(page, row);
        }
    }
}

TEST(IntroText, TheTitleIsFramedByRunsOfHyphens) {
    const std::string title = Row(2, 4);
    const size_t start = title.find_first_not_of('-');
    const size_t end = title.find_last_not_of('-');
    ASSERT_NE(start, std::string::npos) << title;
    // start >= 2 and end <= 17 require at least two hyphens on each side.
    EXPECT_GE(start, 2u) << title;
    EXPECT_LE(end, 17u) << title;
    // Inside the hyphens comes a blank on each side, then a letter or digit.
    EXPECT_EQ(title[start], ' ') << title;
    EXPECT_EQ(title[end], ' ') << title;
    EXPECT_TRUE(IsLetterOrDigit(title[start + 1]) && IsLetterOrDigit(title[end - 1])) << title;
}

// "ROLE.....NAME": a word, a run of dots, a word, filling all 20 columns.
TEST(IntroText, EachRoleAndNameOnPageSixAreJoinedByDotsAcrossTheRow) {
    for (const int row : {2, 4, 6}) {
        const std::string line = Row(6, row);
        const size_t dots = line.find('.');
        const size_t name = line.find_first_not_of('.', dots);
        ASSERT_NE(dots, std::string::npos) << line;
        ASSERT_NE(name, std::string::npos) << line;
        EXPECT_GT(dots, 0u) << line;
        // name - dots is the length of the dot run, so at least two dots join the role and the
        // name.
        EXPECT_GE(name - dots, 2u) << line;
        for (size_t i = 0; i < line.size(); ++i) {
            if (i < dots || i >= name) {
                EXPECT_TRUE(IsLetterOrDigit(line[i])) << line;
            }
        }
    }
}

}  // namespace
