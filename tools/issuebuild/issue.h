// The whole issue from its sources: the articles in order, the archive and the contents page.
#pragma once
#include <filesystem>
#include <vector>

#include "archive.h"
#include "article_layout.h"

namespace issuebuild {

struct Issue {
    std::vector<Article> articles;
    Archive archive;
    std::vector<uint8_t> contentsPage;
};

Issue BuildIssue(const std::filesystem::path& contentsFile, const std::filesystem::path& articleFolder);

}  // namespace issuebuild
