/*
 * Maps a folder's .txt files to article slots by the two-digit number at the start of each name.
 * Bad names, duplicate numbers and missing articles are all refused, so the result has one path
 * for each article 1..39.
 */
#include "article_files.h"

#include <cctype>

#include "archive.h"
#include "build_error.h"

namespace issuebuild {
namespace {

// The number an article file's name begins with, or 0 when the name does not follow the rule.
size_t ArticleNumber(const std::string& name) {
    // The name needs two digits, a dash and at least one more character: "07-x.txt" gives 7,
    // "7-x.txt" gives 0.
    if (name.size() < 4 || !std::isdigit(static_cast<unsigned char>(name[0])) ||
        !std::isdigit(static_cast<unsigned char>(name[1])) || name[2] != '-') {
        return 0;
    }
    const size_t number = static_cast<size_t>((name[0] - '0') * 10 + (name[1] - '0'));
    // 00 and 40..99 also give 0, the same as a name that breaks the rule.
    return number <= kArticleCount ? number : 0;
}

}  // namespace

std::vector<std::filesystem::path> FindArticleFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files(kArticleCount);
    std::error_code error;
    // With the error_code overload, a folder that cannot be opened does not throw; the loop sees
    // no entries, and the check after it reports the folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".txt") continue;
        const size_t number = ArticleNumber(entry.path().filename().string());
        if (number == 0) {
            throw BuildError(entry.path().string() +
                             ": an article's file name begins with its number, 01 to 39, and a dash");
        }
        if (!files[number - 1].empty()) {
            throw BuildError(entry.path().string() + " and " + files[number - 1].string() +
                             " are both article " + std::to_string(number));
        }
        files[number - 1] = entry.path();
    }
    if (error) throw BuildError(folder.string() + ": cannot be read");
    for (size_t k = 0; k < files.size(); ++k) {
        if (files[k].empty()) {
            throw BuildError(folder.string() + ": article " + std::to_string(k + 1) + " is missing (" +
                             (k < 9 ? "0" : "") + std::to_string(k + 1) + "-name.txt)");
        }
    }
    return files;
}

}  // namespace issuebuild
