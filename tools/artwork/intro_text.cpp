/*
 * Parses the credits text file page by page. Each page is a "page N" line followed by six rows
 * written between bars, and the twenty characters inside each row are appended, giving 7 * 6 * 20
 * = 840 characters in reading order. Empty lines and lines starting with # are skipped everywhere,
 * and every error names the file line.
 */
#include "artwork/intro_text.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "artwork/input_error.h"

namespace artwork {

namespace {

// Rows are written between two bars so that their blanks can be seen: "|TEXT                |".
constexpr char kBar = '|';

// Whether row (1..6) of page (1..7) carries text; every other row is blank.
bool IntroRowCarriesText(int page, int row) {
    constexpr std::array<unsigned, kIntroPages> kRowsWithText = {0b000000, 0b001000, 0b010101, 0b001000,
                                                                 0b001010, 0b101010, 0b111011};
    // Row r reads bit r - 1 of the page's mask: page 3 is 0b010101, so rows 1, 3 and 5 carry text.
    return kRowsWithText[page - 1] >> (row - 1) & 1;
}

bool IsShownCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '.' || c == ',' || c == '-';
}

class PageReader {
  public:
    explicit PageReader(const std::filesystem::path& file) : file_(file), in_(file) {
        if (!in_) throw InputError(file, "cannot be opened");
    }

    std::string readPage(int page) {
        if (nextLine() != "page " + std::to_string(page))
            fail("expected the line \"page " + std::to_string(page) + "\"");
        std::string text;
        for (int row = 1; row <= kIntroRows; ++row) text += readRow(page, row);
        return text;
    }

    void requireEnd() {
        if (!nextLine().empty()) fail("text after page " + std::to_string(kIntroPages));
    }

  private:
    std::string readRow(int page, int row) {
        const std::string line = nextLine();
        const std::string where = "page " + std::to_string(page) + " row " + std::to_string(row);
        // A row must be exactly 22 characters; a trailing blank after the closing bar makes it 23,
        // and it fails here.
        if (line.size() != kIntroColumns + 2 || line.front() != kBar || line.back() != kBar) {
            fail(where + ": a row is 20 characters between two bars");
        }
        const std::string text = line.substr(1, kIntroColumns);
        if (!std::all_of(text.begin(), text.end(), IsShownCharacter)) {
            fail(where + ": only A-Z, 0-9, blank and . , - can be shown");
        }
        const bool hasText = text.find_first_not_of(' ') != std::string::npos;
        if (hasText != IntroRowCarriesText(page, row))
            fail(where + (hasText ? " must be blank" : " must carry text"));
        return text;
    }

    // The next line that is neither empty nor a comment; empty at the end of the file.
    std::string nextLine() {
        // Returns an empty string only at the end of the file, since empty lines are skipped. This
        // lets readPage and requireEnd tell the end of the file from a real line.
        std::string line;
        while (std::getline(in_, line)) {
            ++lineNumber_;
            if (!line.empty() && line.front() != '#') return line;
        }
        return {};
    }

    [[noreturn]] void fail(const std::string& problem) {
        // lineNumber_ counts every line read, skipped ones too, so the number matches the file; at
        // the end of the file it is the last line.
        throw InputError(file_, "line " + std::to_string(lineNumber_) + ": " + problem);
    }

    std::filesystem::path file_;
    std::ifstream in_;
    int lineNumber_ = 0;
};

}  // namespace

std::string ConvertIntroText(const std::filesystem::path& file) {
    PageReader reader(file);
    std::string text;
    for (int page = 1; page <= kIntroPages; ++page) text += reader.readPage(page);
    reader.requireEnd();
    return text;
}

}  // namespace artwork
