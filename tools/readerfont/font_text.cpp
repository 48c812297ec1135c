/*
 * Parses the font text in one pass. Leading comment lines are skipped. Then, for each code from 0
 * to 255, a header must name that code in hex and be followed by exactly eight rows of '#' and
 * '.'. Any mismatch throws InputError with the file and the number of the last line read.
 */
#include "readerfont/font_text.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "artwork/input_error.h"

namespace readerfont {

namespace {

class FontTextReader {
  public:
    explicit FontTextReader(const std::filesystem::path& file) : file_(file), in_(file) {
        if (!in_) throw artwork::InputError(file, "cannot be opened");
    }

    Font read() {
        // A file that is empty, or holds only comments, reaches glyph 0's header as an empty line
        // and fails there.
        std::string line = nextLine();
        while (line.starts_with("#")) line = nextLine();
        Font font{};
        for (int code = 0; code < 256; ++code) {
            requireHeader(line, code);
            for (auto& row : font[code]) row = readRow();
            // The line after a glyph's eighth row must be the next header, so no blank lines are
            // allowed between blocks.
            line = nextLine();
        }
        // An empty line stands for both the end of the file and a blank line, so a blank line here
        // ends the parse without error.
        if (!line.empty()) fail("text after the 256th glyph");
        return font;
    }

  private:
    void requireHeader(const std::string& line, int code) {
        char expected[8];
        // For code 65 the line must begin "0x41 ": two uppercase hex digits and a space.
        std::snprintf(expected, sizeof expected, "0x%02X ", code);
        if (!line.starts_with(expected)) fail("expected the header of glyph " + std::string(expected));
    }

    std::array<bool, 8> readRow() {
        const std::string line = nextLine();
        if (line.size() != 8 || line.find_first_not_of("#.") != std::string::npos) {
            fail("a glyph row is 8 characters of \"#\" and \".\"");
        }
        std::array<bool, 8> row{};
        for (int x = 0; x < 8; ++x) row[x] = line[x] == '#';
        return row;
    }

    // The next line; empty at the end of the file.
    std::string nextLine() {
        std::string line;
        // lineNumber_ counts only lines actually read, so an error at the end of the file names
        // the last real line.
        if (std::getline(in_, line)) ++lineNumber_;
        return line;
    }

    [[noreturn]] void fail(const std::string& problem) {
        throw artwork::InputError(file_, "line " + std::to_string(lineNumber_) + ": " + problem);
    }

    std::filesystem::path file_;
    std::ifstream in_;
    int lineNumber_ = 0;
};

}  // namespace

Font ReadFontText(const std::filesystem::path& file) {
    return FontTextReader(file).read();
}

}  // namespace readerfont
