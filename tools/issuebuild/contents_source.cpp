/*
 * Parses the contents page source into PageLines, one for each line that is not a ';' comment.
 * Each line is classed by how it begins: empty means blank, '|' means drawn, "## " means heading,
 * and anything else must parse as an entry or the build fails, naming the file and line. Headings
 * are completed with a single rule, and entries are reset with a right-aligned three-column
 * number. As a result, each PageLine's text is exactly what the page shows.
 */
#include "contents_source.h"

#include <charconv>
#include <cstdio>

#include "archive.h"
#include "build_error.h"
#include "text_line.h"

namespace issuebuild {
namespace {

constexpr std::string_view kHeadingMarker = "## ";

PageLine Drawn(const std::string& file, const SourceLine& line) {
    // Drops the '|' marker and keeps the rest byte for byte; trailing blanks were already removed
    // on reading.
    const std::string text = line.text.substr(1);
    if (text.size() > kLineColumns) throw ErrorAt(file, line.number, "a drawn line has at most 40 columns");
    return {PageLineKind::kDrawn, 0, text, "", line.number};
}

PageLine Heading(const std::string& file, const SourceLine& line) {
    const std::string words = line.text.substr(kHeadingMarker.size());
    std::string text = words + " ";
    // The words plus one blank must leave at least one rule column: "Index" becomes "Index "
    // followed by 34 codes of ─.
    if (words.empty() || text.size() >= kLineColumns) {
        throw ErrorAt(file, line.number, "a heading has 1 to 38 columns of words before its rule");
    }
    text.resize(kLineColumns, kSingleRule);
    return {PageLineKind::kHeading, 0, text, "", line.number};
}

PageLine Entry(const std::string& file, const SourceLine& line) {
    // The line is non-empty and, with trailing blanks removed, not all blanks, so a non-blank
    // position exists.
    const char* begin = line.text.data() + line.text.find_first_not_of(' ');
    const char* end = line.text.data() + line.text.size();
    int link = 0;
    const auto [afterNumber, error] = std::from_chars(begin, end, link);
    // Exactly one blank separates number and title; any further blanks become part of the title.
    if (error != std::errc() || afterNumber == end || *afterNumber != ' ' || link < 1 ||
        link > static_cast<int>(kArticleCount)) {
        throw ErrorAt(file, line.number,
                      "an entry begins with the number of its article, 1 to 39, and a blank");
    }
    const std::string title(afterNumber + 1, end);
    // The title starts at column 5, so it may be at most 35 columns: 5 + 35 = 40.
    if (title.empty() || kEntryTitleColumn + title.size() > kLineColumns) {
        throw ErrorAt(file, line.number, "an entry's title has 1 to 35 columns");
    }
    char number[4];
    // %3d right-aligns the number: link 7 gives "  7", so the text reads "  7  Title".
    std::snprintf(number, sizeof number, "%3d", link);
    return {PageLineKind::kEntry, link, std::string(number) + "  " + title, title, line.number};
}

PageLine ReadPageLine(const std::string& file, const SourceLine& line) {
    if (line.text.empty()) return {PageLineKind::kBlank, 0, "", "", line.number};
    if (line.text.front() == '|') return Drawn(file, line);
    if (line.text.starts_with(kHeadingMarker)) return Heading(file, line);
    return Entry(file, line);
}

}  // namespace

std::vector<PageLine> ReadContentsSource(const SourceText& source) {
    std::vector<PageLine> page;
    for (const SourceLine& line : source.lines) {
        // Comment lines are skipped entirely, so they take no page line while later lines keep
        // their own source numbers.
        if (!line.text.empty() && line.text.front() == ';') continue;
        page.push_back(ReadPageLine(source.file, line));
    }
    return page;
}

}  // namespace issuebuild
