// The article archive: the articles back to back, each padded with blanks to a multiple of 16
// bytes, and the table of where each begins.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "article_layout.h"

namespace issuebuild {

constexpr size_t kArticleCount = 39;

// An article as stored: its text lines (link and reserved bytes 0), then blanks up to a multiple of 16.
std::vector<uint8_t> StoreArticle(const Article& article);

struct Archive {
    std::vector<uint8_t> bytes;
    std::array<uint32_t, kArticleCount + 1> offsets;  // article k is bytes offsets[k-1] up to offsets[k]
};

Archive AssembleArchive(const std::vector<Article>& articles);

}  // namespace issuebuild
