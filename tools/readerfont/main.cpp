// Build-time converter of the reader's 8x8 font:
//   readerfont FONT.txt OUT.cpp [SHEET.png]   defines StoredReaderFont; draws the font sheet
// A font text that breaks its format ends the tool with exit code 1 and a message naming the file.
#include <cstdio>
#include <vector>

#include "artwork/array_source.h"
#include "artwork/input_error.h"
#include "readerfont/font_sheet.h"
#include "readerfont/font_text.h"
#include "readerfont/reader_glyphs.h"

namespace {

// Codes 0 and 32 are drawn wherever a line has no text, so they must stay empty.
void RequireBlankGlyphs(const std::filesystem::path& file, const readerfont::Font& font) {
    for (const int code : {0, 32}) {
        for (const auto& row : font[code]) {
            for (const bool ink : row) {
                if (ink) throw artwork::InputError(file, "glyph " + std::to_string(code) + " must be blank");
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: readerfont FONT.txt OUT.cpp [SHEET.png]\n");
        return 2;
    }
    try {
        const readerfont::Font font = readerfont::ReadFontText(argv[1]);
        RequireBlankGlyphs(argv[1], font);
        const std::vector<uint8_t> bytes = readerfont::StoredFontBytes(font);
        artwork::WriteArraySource(argv[2], "data/reader_font.h",
                                  "const std::array<uint8_t, 16384> StoredReaderFont",
                                  artwork::ByteElements(bytes));
        if (argc == 4) artwork::WriteIndexedPng(argv[3], readerfont::FontSheet(bytes));
    } catch (const artwork::InputError& error) {
        std::fprintf(stderr, "readerfont: error: %s\n", error.what());
        return 1;
    }
    return 0;
}
