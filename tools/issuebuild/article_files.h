// The article sources of a folder: one file per article, named by its number (01-name.txt .. 39-name.txt).
#pragma once
#include <filesystem>
#include <vector>

namespace issuebuild {

// Article k's file at index k - 1. Other files than .txt are left alone (the folder's README).
std::vector<std::filesystem::path> FindArticleFiles(const std::filesystem::path& folder);

}  // namespace issuebuild
