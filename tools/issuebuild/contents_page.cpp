/*
 * Checks a parsed contents page against its fixed layout, then stores it as the reader's bytes.
 * ExpectedPage lists the kind and link that each page line from 5 onward must have.
 * CheckContentsStructure walks the parsed lines against that list, checks each entry's title
 * against the laid-out articles, rejects extra lines, and checks the seven-line title box last.
 * StoreContentsPage expects a checked page: it writes five filler lines, the page lines with their
 * link bytes, a closing line of zero codes, and blank filler up to the readable size.
 */
#include "contents_page.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "build_error.h"
#include "cp437.h"
#include "source_text.h"
#include "text_line.h"

namespace issuebuild {
namespace {

constexpr int kFirstSourcedLine = 5;
constexpr int kTitleBoxLines = 7;
// Entries per section, in order. They sum to 38, which together with the lone entry before the
// first section gives links 1..39.
constexpr std::array<int, 8> kSectionEntries = {7, 4, 11, 4, 7, 2, 2, 1};
constexpr size_t kClosingZeroCodes = 10;
// Codes at or above this one count as block characters when the title box's inner lines are
// checked.
constexpr uint8_t kFirstBlock = 219;

struct Expected {
    PageLineKind kind;
    int link;
};

// The kind (and for entries the link) of page lines 5..75, top to bottom.
std::vector<Expected> ExpectedPage() {
    std::vector<Expected> expected(kTitleBoxLines, {PageLineKind::kDrawn, 0});
    expected.push_back({PageLineKind::kBlank, 0});
    int link = 1;
    expected.push_back({PageLineKind::kEntry, link++});
    // The link keeps counting across sections, so the last entry pushed is article 39.
    for (const int entries : kSectionEntries) {
        expected.push_back({PageLineKind::kBlank, 0});
        expected.push_back({PageLineKind::kHeading, 0});
        expected.push_back({PageLineKind::kBlank, 0});
        for (int i = 0; i < entries; ++i) expected.push_back({PageLineKind::kEntry, link++});
    }
    return expected;
}

std::string Describe(PageLineKind kind, int link) {
    switch (kind) {
        case PageLineKind::kDrawn:
            return "a line of the title box";
        case PageLineKind::kBlank:
            return "a blank line";
        case PageLineKind::kHeading:
            return "a section heading";
        case PageLineKind::kEntry:
            return "the entry of article " + std::to_string(link);
    }
    // Reached only with a value that is none of the four kinds.
    return "";
}

// True for a 40-column line whose first and last codes both lie in 176..223.
bool HasBoxEnds(const std::string& text) {
    return text.size() == kLineColumns && IsBoxOrBlock(static_cast<uint8_t>(text.front())) &&
           IsBoxOrBlock(static_cast<uint8_t>(text.back()));
}

bool IsAllBox(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsBoxOrBlock(static_cast<uint8_t>(c)); });
}

bool HasLetter(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

bool HasBlockCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<uint8_t>(c) >= kFirstBlock; });
}

// Runs after the structure check has shown these seven lines are drawn. The checks are: every line
// framed, the top edge all frame, the bottom edge holding a letter, and some inner line holding a
// block character.
void CheckTitleBox(const std::string& file, const std::vector<PageLine>& box) {
    for (const PageLine& line : box) {
        if (!HasBoxEnds(line.text)) {
            throw ErrorAt(file, line.sourceLine,
                          "a title box line is 40 columns with a frame character at each end");
        }
    }
    if (!IsAllBox(box.front().text))
        throw ErrorAt(file, box.front().sourceLine, "the title box's top edge is all frame");
    if (!HasLetter(box.back().text)) {
        throw ErrorAt(file, box.back().sourceLine, "the title box's bottom edge has words set into it");
    }
    if (std::none_of(box.begin() + 1, box.end() - 1,
                     [](const PageLine& l) { return HasBlockCharacter(l.text); })) {
        throw ErrorAt(file, box.front().sourceLine, "the title box holds the name in block characters");
    }
}

void CheckEntryTitle(const std::string& file, const PageLine& line, const std::vector<std::string>& titles) {
    // Link is 1..39 here; at() throws std::out_of_range when fewer titles were laid out than the
    // link.
    const std::string& title = titles.at(line.link - 1);
    if (line.title != title) {
        throw ErrorAt(file, line.sourceLine,
                      "entry " + std::to_string(line.link) + " reads \"" + ToUtf8(line.title) +
                          "\", but article " + std::to_string(line.link) + " is titled \"" + ToUtf8(title) +
                          "\"");
    }
}

void AppendFiller(std::vector<uint8_t>& bytes, size_t count) {
    bytes.insert(bytes.end(), count, kBlank);
}

}  // namespace

void CheckContentsStructure(const std::string& file, const std::vector<PageLine>& page,
                            const std::vector<std::string>& titles) {
    const std::vector<Expected> expected = ExpectedPage();
    // Lines are compared in order, so the first mismatch is the one reported, and entry titles are
    // checked as each entry passes.
    for (size_t i = 0; i < expected.size(); ++i) {
        const int pageLine = kFirstSourcedLine + static_cast<int>(i);
        // A short page has no source line to name, so this message gives only the file.
        if (i >= page.size()) {
            throw BuildError(file + ": the page ends before line " + std::to_string(pageLine) +
                             ", which should be " + Describe(expected[i].kind, expected[i].link));
        }
        if (page[i].kind != expected[i].kind || page[i].link != expected[i].link) {
            throw ErrorAt(file, page[i].sourceLine,
                          "page line " + std::to_string(pageLine) + " should be " +
                              Describe(expected[i].kind, expected[i].link) + ", not " +
                              Describe(page[i].kind, page[i].link));
        }
        if (page[i].kind == PageLineKind::kEntry) CheckEntryTitle(file, page[i], titles);
    }
    if (page.size() > expected.size()) {
        throw ErrorAt(file, page[expected.size()].sourceLine,
                      "the page ends with the entry of article 39; the builder adds the closing line");
    }
    // Checked last, so every line passed here is already known to be drawn.
    CheckTitleBox(file, {page.begin(), page.begin() + kTitleBoxLines});
}

std::vector<uint8_t> StoreContentsPage(const std::vector<PageLine>& page) {
    std::vector<uint8_t> bytes;
    // Five lines of 42 blanks: 210 bytes.
    AppendFiller(bytes, kFirstSourcedLine * kTextLineBytes);
    // The link byte is 0 except on entries; the text is padded to 40 columns.
    for (const PageLine& line : page) AppendTextLine(bytes, static_cast<uint8_t>(line.link), 0, line.text);
    // Link 0, ten codes 0, then 30 blanks from AppendTextLine's padding.
    AppendTextLine(bytes, 0, 0, std::string(kClosingZeroCodes, '\0'));
    // Lines 77..89, the remainder and the bytes read past the page's end: all filler.
    AppendFiller(bytes, kContentsReadableBytes - bytes.size());
    return bytes;
}

}  // namespace issuebuild
