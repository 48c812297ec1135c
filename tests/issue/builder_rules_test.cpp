// The issue builder's rules, run on small sources: how it lays out an article, how it pads one,
// what it refuses (naming file and line), and how it checks the contents page.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "issue_files.h"

namespace {

namespace fs = std::filesystem;
using issue_test::RunIssueBuilder;
using issue_test::ScratchFolder;
using issue_test::ToolRun;

std::string Repeat(const std::string& piece, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += piece;
    return text;
}

// The title line as the builder draws it: the title, a blank, then a double rule to column 40.
std::string TitleLine(const std::string& title) {
    // Yields 40 columns for ASCII titles of 1 to 38 characters. For example, "Title" gives 5 + 1
    // blank + 34 rules. The size is counted in bytes, so a title with multi-byte UTF-8 characters
    // would come out wrong.
    return title + " " + Repeat("═", 39 - title.size());
}

// The "text" mode prints the laid-out article on standard output, which comes back as run.output.
// The scratch folder only needs to last until the builder has finished.
ToolRun LayOut(const std::string& source) {
    const ScratchFolder folder;
    issue_test::WriteText(folder.path() / "article.txt", source);
    return RunIssueBuilder("text " + (folder.path() / "article.txt").string());
}

struct LayoutCase {
    const char* name;
    std::string source;
    std::string expected;
};

// GoogleTest prints a parameter through this overload in failure messages; printing only the name
// keeps those messages readable.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

const LayoutCase kLayouts[] = {
    {"ParagraphLinesAreJoinedAndWrappedAtFortyColumns",
     "# T\nThe quick brown fox jumps over the lazy dog and keeps\nrunning   far away into the night.\n",
     TitleLine("T") +
         "\nThe quick brown fox jumps over the lazy\ndog and keeps running far away into the\nnight.\n"},
    {"AWordOfFortyColumnsTakesALineOfItsOwn", "# T\nab " + Repeat("w", 40) + " cd\n",
     TitleLine("T") + "\nab\n" + Repeat("w", 40) + "\ncd\n"},
    {"ListItemsHangUnderTheirText",
     "# T\n- one two three four five six seven eight nine\n12. alpha beta gamma delta epsilon zeta eta\n",
     TitleLine("T") + "\n- one two three four five six seven\n  eight nine\n12. alpha beta gamma delta "
                      "epsilon zeta\n    eta\n"},
    {"LinesBeginningWithABlankOrHoldingBoxCharactersAreKept",
     "# T\n  two  spaces   kept as   they are\n┌─┐ a  box   line\nnext  paragraph\n",
     TitleLine("T") + "\n  two  spaces   kept as   they are\n┌─┐ a  box   line\nnext paragraph\n"},
    {"HeadingsAndEveryBlankSourceLine", "# Title\n\n\n## Words\ntext\n",
     TitleLine("Title") + "\n\n\n── Words " + Repeat("─", 31) + "\ntext\n"},
    {"SymbolsOfTheLowCodesAreNoBlanks", "# T\n♪♫ ○◙♂♀ notes\n", TitleLine("T") + "\n♪♫ ○◙♂♀ notes\n"},
    {"LinesDirectivePadsWithBlankLines", "@lines 5\n# T\ntext\n", TitleLine("T") + "\ntext\n\n\n\n"},
};

class Layout : public testing::TestWithParam<LayoutCase> {};

// Compares the whole output exactly. The builder's error text is printed only when the exit code
// is wrong.
TEST_P(Layout, ShowsTheArticleAsTheReaderWill) {
    const ToolRun run = LayOut(GetParam().source);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output, GetParam().expected);
}

// The case name becomes the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(IssueBuilder, Layout, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::string source;
    const char* place;    // where the message points, after the file name
    const char* problem;  // what it says
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

const RefusalCase kRefusals[] = {
    {"CharacterOutsideTheCodePage", "# T\nfine\nprice 5 €\n", ":3: ", "U+20AC has no code in code page 437"},
    {"TabCharacter", "# T\na\tb\n", ":2: ", "U+0009 has no code"},
    {"BrokenUtf8", "# T\n\xC3\x28\n", ":2: ", "not valid UTF-8"},
    {"KeptLineOfFortyOneColumns", "# T\n " + Repeat("x", 40) + "\n", ":2: ", "41 columns, more than 40"},
    {"WordLongerThanALine", "# T\nshort\n" + Repeat("x", 41) + "\n", ":3: ", "longer than a line"},
    {"NoTitle", "text\n", ":1: ", "begins with its title"},
    {"SecondTitle", "# T\n# U\n", ":2: ", "only the article's first line is a title"},
    {"TitleOfThirtyNineColumns", "# " + Repeat("t", 39) + "\n", ":1: ", "a title has 1 to 38 columns"},
    {"LongerThanItsLinesDirective", "@lines 2\n# T\na\n\nb\n", ": ",
     "has 4 lines, more than the 2 of its @lines"},
    {"MoreLinesThanTheReaderShows", "# T\n" + Repeat("\n", 372), ": ", "the reader shows at most 372"},
    // Found by fuzzing: a huge count once made the builder try to pad to it.
    {"LinesDirectiveBeyondTheReader", "@lines 14444444444443\n# T\n",
     ":1: ", "is more than the reader shows (372)"},
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

// A refused article must print nothing on standard output. Its message must contain the file name
// directly followed by the place.
TEST_P(Refusal, StopsWithTheFileAndLine) {
    const ToolRun run = LayOut(GetParam().source);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find(std::string("article.txt") + GetParam().place), std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find(GetParam().problem), std::string::npos) << run.errors;
    EXPECT_EQ(run.output, "");
}

INSTANTIATE_TEST_SUITE_P(IssueBuilder, Refusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// An article of L lines is stored as 42 x L bytes of text lines, then blanks to a multiple of 16.
class Padding : public testing::TestWithParam<size_t> {};

// "article" mode writes the stored bytes to a.bin. The source holds only the directive and a
// title, so every line after the first is blank.
TEST_P(Padding, FillsTheLastSixteenBytesWithBlanks) {
    const size_t lines = GetParam();
    const ScratchFolder folder;
    issue_test::WriteText(folder.path() / "a.txt", "@lines " + std::to_string(lines) + "\n# T\n");
    const ToolRun run = RunIssueBuilder("article " + (folder.path() / "a.txt").string() + " " +
                                        (folder.path() / "a.bin").string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<uint8_t> stored = issue_test::ReadBytes(folder.path() / "a.bin");
    const size_t text = issue_test::kLineBytes * lines;
    // The integer division rounds up to a multiple of 16. For 8 lines, 336 + 15 = 351, 351 / 16 =
    // 21, and 21 × 16 = 336, so nothing is added.
    ASSERT_EQ(stored.size(), (text + 15) / 16 * 16);
    for (size_t line = 0; line < lines; ++line) {
        EXPECT_EQ(stored[line * issue_test::kLineBytes], 0);
        EXPECT_EQ(stored[line * issue_test::kLineBytes + 1], 0);
    }
    EXPECT_EQ(stored[2], 'T');
    // Every byte after the last text line is a blank.
    EXPECT_EQ(std::string(stored.begin() + static_cast<long>(text), stored.end()),
              std::string(stored.size() - text, ' '));
}

// 13 lines need 14 bytes of padding, 8 lines none, 1 line 6.
INSTANTIATE_TEST_SUITE_P(IssueBuilder, Padding, testing::Values(size_t{1}, size_t{8}, size_t{13}));

// The whole issue from copies of the real sources, one of them broken per case.
class IssueSources {
  public:
    // Copies the real article and contents sources into a scratch folder, so a case can edit them
    // without touching the sources.
    IssueSources() {
        fs::create_directories(articles());
        fs::copy(fs::path(TAMEK2_SOURCE_DIR) / "assets/articles", articles());
        fs::copy_file(fs::path(TAMEK2_SOURCE_DIR) / "assets/contents/contents.txt", contents());
    }

    fs::path articles() const { return folder_.path() / "articles"; }
    fs::path contents() const { return folder_.path() / "contents.txt"; }
    // The build's outputs are written beside the copied sources.
    fs::path out(const char* name) const { return folder_.path() / name; }

    // Only the first occurrence is replaced. A failed ASSERT_NE returns from this helper alone.
    // The failure is still recorded, but the test then goes on to build from unchanged contents.
    void replaceInContents(const std::string& from, const std::string& to) const {
        std::string text = issue_test::ReadText(contents());
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        issue_test::WriteText(contents(), text.replace(at, from.size(), to));
    }

    // "issue" mode reads the contents page and the articles. It writes the archive plus two
    // generated sources: the offset table and the contents page.
    ToolRun build() const {
        return RunIssueBuilder("issue --contents " + contents().string() + " --articles " +
                               articles().string() + " --archive " + out("tamek2.001").string() +
                               " --offsets-source " + out("offsets.cpp").string() + " --contents-source " +
                               out("contents.cpp").string());
    }

  private:
    ScratchFolder folder_;
};

// Built from fresh copies, the archive must match the build's own byte for byte. The generated
// offset table must end at the same 122368 bytes that kArchiveBytes expects.
TEST(IssueBuilder, TheRealSourcesBuildTheArchiveOfTheBuild) {
    const IssueSources sources;
    const ToolRun run = sources.build();
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(issue_test::ReadBytes(sources.out("tamek2.001")), issue_test::BuiltArchive());
    EXPECT_NE(issue_test::ReadText(sources.out("offsets.cpp")).find("122368u"), std::string::npos);
}

struct BrokenIssueCase {
    const char* name;
    // Edits the copied sources before build() runs.
    std::function<void(const IssueSources&)> breakSources;
    const char* message;
};

void PrintTo(const BrokenIssueCase& c, std::ostream* out) {
    *out << c.name;
}

const BrokenIssueCase kBrokenIssues[] = {
    {"EntriesOutOfOrder",
     [](const IssueSources& s) {
         s.replaceInContents(" 3 Editorial\n 4 What the reader needs",
                             " 4 What the reader needs\n 3 Editorial");
     },
     "page line 18 should be the entry of article 3, not the entry of article 4"},
    {"HeadingMissing", [](const IssueSources& s) { s.replaceInContents("## THE SCREEN\n", ""); },
     "page line 25 should be a section heading, not a blank line"},
    {"EntryTitleDiffersFromTheArticle",
     [](const IssueSources& s) {
         s.replaceInContents(" 5 Running it on a modern machine", " 5 Running it elsewhere");
     },
     "entry 5 reads \"Running it elsewhere\", but article 5 is titled \"Running it on a modern machine\""},
    {"LineAfterTheLastEntry",
     [](const IssueSources& s) { s.replaceInContents("39 Outro\n", "39 Outro\n\n"); },
     "the builder adds the closing line"},
    {"EndsBeforeTheLastEntry", [](const IssueSources& s) { s.replaceInContents("39 Outro\n", ""); },
     "the page ends before line 75, which should be the entry of article 39"},
    {"TitleBoxWithoutItsFrame", [](const IssueSources& s) { s.replaceInContents("|╔", "|x"); },
     "a title box line is 40 columns with a frame character at each end"},
    {"EntryNumberBeyondTheIssue",
     [](const IssueSources& s) { s.replaceInContents(" 1 Reading", "40 Reading"); },
     "an entry begins with the number of its article, 1 to 39"},
    {"ArticleMissing", [](const IssueSources& s) { fs::remove(s.articles() / "07-contents-page.txt"); },
     "article 7 is missing"},
    {"TwoFilesForOneArticle",
     [](const IssueSources& s) {
         // Same "07" prefix, so two files claim article 7.
         fs::copy_file(s.articles() / "07-contents-page.txt", s.articles() / "07-again.txt");
     },
     "are both article 7"},
};

class BrokenIssue : public testing::TestWithParam<BrokenIssueCase> {};

// Refusal means exit code 1, a message naming the broken rule, and no archive file left behind.
TEST_P(BrokenIssue, IsRefusedWithAClearMessage) {
    const IssueSources sources;
    GetParam().breakSources(sources);
    const ToolRun run = sources.build();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find(GetParam().message), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(sources.out("tamek2.001")));
}

INSTANTIATE_TEST_SUITE_P(IssueBuilder, BrokenIssue, testing::ValuesIn(kBrokenIssues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
