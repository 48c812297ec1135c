// The stored contents page against the structure the menu relies on, and its entries against
// the titles of the articles they open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "data/contents_page.h"
#include "issue_files.h"

namespace {

using issue_test::kLineBytes;

// Each line of the stored contents page is one of these kinds.
enum class Kind { kFiller, kTitleBox, kBlank, kHeading, kEntry, kClosing };

// Page lines first..last, both inclusive, of one kind. In an entry range, each line links to one
// article more than the line above.
struct Lines {
    size_t first;
    size_t last;
    Kind kind;
    int firstLink = 0;  // entries: the link of the first line
};

const Lines kPage[] = {
    {0, 4, Kind::kFiller},    {5, 11, Kind::kTitleBox}, {12, 12, Kind::kBlank}, {13, 13, Kind::kEntry, 1},
    {14, 14, Kind::kBlank},   {15, 15, Kind::kHeading}, {16, 16, Kind::kBlank}, {17, 23, Kind::kEntry, 2},
    {24, 24, Kind::kBlank},   {25, 25, Kind::kHeading}, {26, 26, Kind::kBlank}, {27, 30, Kind::kEntry, 9},
    {31, 31, Kind::kBlank},   {32, 32, Kind::kHeading}, {33, 33, Kind::kBlank}, {34, 44, Kind::kEntry, 13},
    {45, 45, Kind::kBlank},   {46, 46, Kind::kHeading}, {47, 47, Kind::kBlank}, {48, 51, Kind::kEntry, 24},
    {52, 52, Kind::kBlank},   {53, 53, Kind::kHeading}, {54, 54, Kind::kBlank}, {55, 61, Kind::kEntry, 28},
    {62, 62, Kind::kBlank},   {63, 63, Kind::kHeading}, {64, 64, Kind::kBlank}, {65, 66, Kind::kEntry, 35},
    {67, 67, Kind::kBlank},   {68, 68, Kind::kHeading}, {69, 69, Kind::kBlank}, {70, 71, Kind::kEntry, 37},
    {72, 72, Kind::kBlank},   {73, 73, Kind::kHeading}, {74, 74, Kind::kBlank}, {75, 75, Kind::kEntry, 39},
    {76, 76, Kind::kClosing}, {77, 89, Kind::kFiller},
};

// Start of the line's kLineBytes bytes: the link byte, the reserved byte, then the 40 columns.
const uint8_t* Line(size_t line) {
    return ContentsPageData.data() + line * kLineBytes;
}
std::string Text(size_t line) {
    return issue_test::LineText(ContentsPageData.data(), line);
}

bool IsFrame(char c) {
    return static_cast<uint8_t>(c) >= 176 && static_cast<uint8_t>(c) <= 223;
}
bool IsBlock(char c) {
    return static_cast<uint8_t>(c) >= 219 && static_cast<uint8_t>(c) <= 223;
}

// Lines that open no article carry link 0 and reserved 0.
void ExpectHeaderZero(size_t line) {
    EXPECT_EQ(Line(line)[0], 0) << "line " << line;
    EXPECT_EQ(Line(line)[1], 0) << "line " << line;
}

// Filler lines are blanks in all their bytes, including the two header bytes, unlike the lines
// from 5 to 76.
void CheckFiller(size_t line) {
    EXPECT_TRUE(std::all_of(Line(line), Line(line) + kLineBytes, [](uint8_t b) { return b == 0x20; }))
        << line;
}

void CheckTitleBox(size_t line) {
    ExpectHeaderZero(line);
    const std::string text = Text(line);
    EXPECT_TRUE(IsFrame(text.front()) && IsFrame(text.back())) << "line " << line;
    if (line == 5) {
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), IsFrame)) << "the top edge is all frame";
    }
    if (line == 11) {
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(c); }))
            << "words are set into the bottom edge";
    }
}

void CheckBlank(size_t line) {
    ExpectHeaderZero(line);
    EXPECT_EQ(Text(line), std::string(issue_test::kColumns, ' ')) << "line " << line;
}

// Words, a blank, then the single rule (196) to the end of the line.
void CheckHeading(size_t line) {
    ExpectHeaderZero(line);
    const std::string text = Text(line);
    const size_t rule = text.find('\xC4');
    ASSERT_NE(rule, std::string::npos) << "line " << line;
    // A rule at column 2 or later leaves room for at least one word character and the blank before
    // it.
    EXPECT_GE(rule, 2u);
    EXPECT_NE(text[0], ' ');
    EXPECT_EQ(text[rule - 1], ' ');
    // From the first rule character to column 40 there is only rule.
    EXPECT_EQ(text.find_first_not_of('\xC4', rule), std::string::npos) << "line " << line;
}

// The entry shows its number and the title of the article it opens.
void CheckEntry(size_t line, int link, const std::vector<uint8_t>& archive) {
    // The link byte is the article's number. "%3d" right-aligns it in three columns, so link 5
    // gives "  5" followed by two blanks. The title then starts at column 5. number[4] holds at
    // most three digits and the terminator.
    EXPECT_EQ(Line(line)[0], link) << "line " << line;
    EXPECT_EQ(Line(line)[1], 0) << "line " << line;
    char number[4];
    std::snprintf(number, sizeof number, "%3d", link);
    const std::string text = Text(line);
    EXPECT_EQ(text.substr(0, 5), std::string(number) + "  ") << "line " << line;
    const std::vector<uint8_t> article = issue_test::Article(archive, static_cast<size_t>(link));
    ASSERT_GE(article.size(), kLineBytes);
    const std::string title = issue_test::TitleOf(issue_test::LineText(article.data(), 0));
    // The length is the last non-blank column minus 4. A title ending at column 20 gives the 16
    // characters from column 5.
    EXPECT_EQ(text.substr(5, text.find_last_not_of(' ') - 4), title) << "entry " << link;
}

void CheckClosing(size_t line) {
    ExpectHeaderZero(line);
    // Ten code 0 characters, then 30 blanks.
    EXPECT_EQ(Text(line), std::string(10, '\0') + std::string(30, ' '));
}

TEST(ContentsPage, FollowsTheStructureTheMenuScrollsThrough) {
    const std::vector<uint8_t> archive = issue_test::BuiltArchive();
    for (const Lines& lines : kPage) {
        for (size_t line = lines.first; line <= lines.last; ++line) {
            switch (lines.kind) {
                case Kind::kFiller:
                    CheckFiller(line);
                    break;
                case Kind::kTitleBox:
                    CheckTitleBox(line);
                    break;
                case Kind::kBlank:
                    CheckBlank(line);
                    break;
                case Kind::kHeading:
                    CheckHeading(line);
                    break;
                case Kind::kEntry:
                    CheckEntry(line, lines.firstLink + int(line - lines.first), archive);
                    break;
                case Kind::kClosing:
                    CheckClosing(line);
                    break;
            }
        }
    }
}

TEST(ContentsPage, TitleBoxHoldsLetteringInBlockCharacters) {
    bool lettering = false;
    for (size_t line = 6; line <= 10; ++line) {
        const std::string text = Text(line);
        // Only the columns inside the frame count, on the five lines between the top and bottom
        // edges.
        lettering = lettering || std::any_of(text.begin() + 1, text.end() - 1, IsBlock);
    }
    EXPECT_TRUE(lettering);
}

TEST(ContentsPage, RemainderAndReadAheadAreBlanks) {
    EXPECT_TRUE(std::all_of(ContentsPageData.begin() + 90 * kLineBytes, ContentsPageData.end(),
                            [](uint8_t b) { return b == 0x20; }));
}

// Every article from 1 to 39 is opened by exactly one line, and the links increase down the page.
TEST(ContentsPage, EachArticleIsLinkedOnceInOrder) {
    std::vector<int> links;
    for (size_t line = 5; line <= 76; ++line) {
        if (Line(line)[0] != 0) links.push_back(Line(line)[0]);
    }
    std::vector<int> expected(issue_test::kArticles);
    for (size_t k = 0; k < expected.size(); ++k) expected[k] = static_cast<int>(k + 1);
    EXPECT_EQ(links, expected);
}

}  // namespace
