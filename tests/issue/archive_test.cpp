// The article archive the build made, against the offset table built into the program.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/article_offsets.h"
#include "issue_files.h"

namespace {

using issue_test::kArticles;
using issue_test::kLineBytes;

// Expected total size of the built archive. 122368 is a multiple of 16, as it must be if every
// article is padded to 16 bytes. The builder test looks for the same number, written as "122368u",
// in the offsets source it generates.
constexpr uint32_t kArchiveBytes = 122368;
// Most text lines one article may hold. The builder refuses longer articles, citing the same 372.
constexpr size_t kReaderMaxLines = 372;

// The table has kArticles + 1 entries, and entry k marks where article k ends. Strictly increasing
// entries mean no article is empty. Multiples of 16 mean each article starts on a 16-byte
// boundary.
TEST(Archive, HasTheIssueSizeAndMatchesTheOffsetTable) {
    const std::vector<uint8_t> archive = issue_test::BuiltArchive();
    EXPECT_EQ(archive.size(), kArchiveBytes);
    EXPECT_EQ(ArticleOffsetTable[0], 0u);
    EXPECT_EQ(ArticleOffsetTable[kArticles], archive.size());
    for (size_t k = 1; k <= kArticles; ++k) {
        EXPECT_LT(ArticleOffsetTable[k - 1], ArticleOffsetTable[k]) << "article " << k;
        EXPECT_EQ(ArticleOffsetTable[k] % 16, 0u) << "article " << k;
    }
}

TEST(Archive, FirstArticleIsTheReadingCardAndThirtySixTheLongest) {
    // Article k (counted from 1) runs between table entries k - 1 and k.
    const auto size = [](size_t k) { return ArticleOffsetTable[k] - ArticleOffsetTable[k - 1]; };
    EXPECT_EQ(size(1), 560u);
    EXPECT_EQ(size(36), 14912u);
    for (size_t k = 1; k <= kArticles; ++k) {
        if (k != 36) {
            EXPECT_LT(size(k), size(36)) << "article " << k;
        }
    }
}

// Whole text lines with link and reserved bytes 0 and a character in every column (code 0 has
// none), then fewer than 16 blanks of padding.
TEST(Archive, EveryArticleIsTextLinesPaddedWithBlanks) {
    const std::vector<uint8_t> archive = issue_test::BuiltArchive();
    for (size_t k = 1; k <= kArticles; ++k) {
        SCOPED_TRACE("article " + std::to_string(k));
        const std::vector<uint8_t> article = issue_test::Article(archive, k);
        ASSERT_FALSE(article.empty());
        // The division drops the padding. With 42-byte lines, article 1's 560 bytes give 13 lines
        // and 14 bytes left over.
        const size_t lines = article.size() / kLineBytes;
        EXPECT_LE(lines, kReaderMaxLines);
        EXPECT_LT(article.size() - lines * kLineBytes, 16u);
        EXPECT_TRUE(std::all_of(article.begin() + lines * kLineBytes, article.end(),
                                [](uint8_t b) { return b == 0x20; }));
        for (size_t line = 0; line < lines; ++line) {
            EXPECT_EQ(article[line * kLineBytes], 0) << "line " << line;
            EXPECT_EQ(article[line * kLineBytes + 1], 0) << "line " << line;
            const std::string text = issue_test::LineText(article.data(), line);
            // A 0 byte inside the 40 columns would show no character.
            EXPECT_EQ(text.find('\0'), std::string::npos) << "line " << line;
        }
    }
}

// Each article opens with its title followed by a double rule.
TEST(Archive, EveryArticleBeginsWithItsTitle) {
    const std::vector<uint8_t> archive = issue_test::BuiltArchive();
    for (size_t k = 1; k <= kArticles; ++k) {
        const std::vector<uint8_t> article = issue_test::Article(archive, k);
        ASSERT_GE(article.size(), kLineBytes);
        const std::string title = issue_test::LineText(article.data(), 0);
        EXPECT_NE(title[0], ' ') << "article " << k;
        // The last column is 0xCD, the code page 437 double rule that the builder draws after the
        // title.
        EXPECT_EQ(title.back(), '\xCD') << "article " << k << ": " << title;
        EXPECT_FALSE(issue_test::TitleOf(title).empty()) << "article " << k;
    }
}

}  // namespace
