// The issue builder. Commands:
//   issuebuild issue --contents FILE --articles FOLDER --archive FILE --offsets-source FILE
//                    --contents-source FILE [--proof FILE]
//       builds the article archive, the generated sources of the offset table and the contents
//       page, and optionally a text of the whole issue for proofreading
//   issuebuild article SOURCE OUTPUT    one article as stored in the archive
//   issuebuild text SOURCE              one article as the reader shows it, as UTF-8 text
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "build_error.h"
#include "issue.h"
#include "output_files.h"
#include "source_text.h"

namespace {

using namespace issuebuild;

constexpr char kUsage[] =
    "usage: issuebuild issue --contents FILE --articles FOLDER --archive FILE --offsets-source FILE\n"
    "                        --contents-source FILE [--proof FILE]\n"
    "       issuebuild article SOURCE OUTPUT\n"
    "       issuebuild text SOURCE\n";

using Options = std::map<std::string, std::string>;

Options ReadOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t i = 0; i + 1 < arguments.size(); i += 2) options[arguments[i]] = arguments[i + 1];
    if (arguments.size() % 2 != 0) throw BuildError(arguments.back() + " needs a value");
    return options;
}

const std::string& Required(const Options& options, const std::string& name) {
    const auto found = options.find(name);
    if (found == options.end()) throw BuildError(std::string("missing ") + name + "\n" + kUsage);
    return found->second;
}

void BuildWholeIssue(const std::vector<std::string>& arguments) {
    const Options options = ReadOptions(arguments);
    const Issue issue = BuildIssue(Required(options, "--contents"), Required(options, "--articles"));
    const std::vector<uint8_t>& bytes = issue.archive.bytes;
    WriteFile(Required(options, "--archive"), std::string(bytes.begin(), bytes.end()));
    WriteFile(Required(options, "--offsets-source"), OffsetTableSource(issue.archive.offsets));
    WriteFile(Required(options, "--contents-source"), ContentsPageSource(issue.contentsPage));
    if (options.count("--proof")) {
        WriteFile(options.at("--proof"), ProofText(issue.contentsPage, issue.articles, issue.archive));
    }
}

int Run(const std::vector<std::string>& arguments) {
    const std::string command = arguments.empty() ? "" : arguments[0];
    const std::vector<std::string> rest(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end());
    if (command == "issue") {
        BuildWholeIssue(rest);
    } else if (command == "article" && rest.size() == 2) {
        const std::vector<uint8_t> bytes = StoreArticle(LayOutArticle(ReadSourceText(rest[0])));
        WriteFile(rest[1], std::string(bytes.begin(), bytes.end()));
    } else if (command == "text" && rest.size() == 1) {
        std::cout << ArticleText(LayOutArticle(ReadSourceText(rest[0])));
    } else {
        std::cerr << kUsage;
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const BuildError& error) {
        std::cerr << "issuebuild: " << error.what() << "\n";
        return 1;
    }
}
