// What the builder writes: the archive, the two generated C++ sources and a proofreading text.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "archive.h"

namespace issuebuild {

void WriteFile(const std::filesystem::path& path, const std::string& bytes);

std::string OffsetTableSource(const std::array<uint32_t, kArticleCount + 1>& offsets);
std::string ContentsPageSource(const std::vector<uint8_t>& page);

// The contents page and every article as the reader shows them, framed to show the 40 columns.
std::string ProofText(const std::vector<uint8_t>& page, const std::vector<Article>& articles,
                      const Archive& archive);

// An article's lines as UTF-8 text, trailing blanks removed.
std::string ArticleText(const Article& article);

}  // namespace issuebuild
