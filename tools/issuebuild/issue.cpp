/*
 * Builds the issue in a fixed order. Every article is laid out first, collecting titles in file
 * order, and then the archive is assembled. Only after that is the contents source read, checked
 * and stored, because entry k's title is matched against the k-th title collected.
 */
#include "issue.h"

#include "article_files.h"
#include "contents_page.h"
#include "contents_source.h"
#include "source_text.h"

namespace issuebuild {

Issue BuildIssue(const std::filesystem::path& contentsFile, const std::filesystem::path& articleFolder) {
    Issue issue;
    std::vector<std::string> titles;
    for (const std::filesystem::path& file : FindArticleFiles(articleFolder)) {
        issue.articles.push_back(LayOutArticle(ReadSourceText(file)));
        titles.push_back(issue.articles.back().title);
    }
    issue.archive = AssembleArchive(issue.articles);
    const SourceText contents = ReadSourceText(contentsFile);
    const std::vector<PageLine> page = ReadContentsSource(contents);
    CheckContentsStructure(contents.file, page, titles);
    issue.contentsPage = StoreContentsPage(page);
    return issue;
}

}  // namespace issuebuild
