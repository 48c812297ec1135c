/*
 * Stores each article as its text lines padded with blanks to a 16-byte boundary, then
 * concatenates the articles while recording where each one ends.
 */
#include "archive.h"

#include "text_line.h"

namespace issuebuild {
namespace {

constexpr size_t kArticleAlignment = 16;

}  // namespace

std::vector<uint8_t> StoreArticle(const Article& article) {
    std::vector<uint8_t> bytes;
    for (const std::string& line : article.lines) AppendTextLine(bytes, 0, 0, line);
    // The outer modulo gives no padding to an exact multiple: 37 bytes get 11 blanks, 48 bytes get
    // none.
    const size_t padding = (kArticleAlignment - bytes.size() % kArticleAlignment) % kArticleAlignment;
    bytes.insert(bytes.end(), padding, kBlank);
    return bytes;
}

Archive AssembleArchive(const std::vector<Article>& articles) {
    Archive archive{{}, {}};
    for (size_t k = 0; k < articles.size(); ++k) {
        const std::vector<uint8_t> stored = StoreArticle(articles[k]);
        archive.bytes.insert(archive.bytes.end(), stored.begin(), stored.end());
        // offsets[0] stays 0 from the empty initialiser. Entry k + 1 is the end of the 0-based
        // article k, which is where the next article begins.
        archive.offsets[k + 1] = static_cast<uint32_t>(archive.bytes.size());
    }
    return archive;
}

}  // namespace issuebuild
