// The converters refuse a broken source with exit code 1 and a message naming the file; each case
// starts from copies of the real sources and breaks one thing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "png_files.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using artwork_test::PaletteImage;

// Reads the whole file as text. The cases use it both to edit sources and to read the captured
// error output.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// Reads the palette PNG, lets the case change it, and writes it back in place.
void EditPng(const fs::path& file, const std::function<void(PaletteImage&)>& edit) {
    PaletteImage image = artwork_test::ReadPaletteImage(file);
    edit(image);
    artwork_test::WritePaletteImage(file, image);
}

// Replaces line `index` (from 0) of a text file.
void EditLine(const fs::path& file, size_t index, const std::string& line) {
    // Every line is written back with a "\n" ending. An index past the last line leaves the text
    // unchanged, apart from those line endings.
    std::istringstream in(ReadFile(file));
    std::string out;
    size_t number = 0;
    for (std::string current; std::getline(in, current); ++number)
        out += (number == index ? line : current) + "\n";
    WriteFile(file, out);
}

// The line of the pages file that holds `row` (1..6) of `page` (1..7).
size_t PageRowLine(const fs::path& file, int page, int row) {
    std::istringstream in(ReadFile(file));
    size_t number = 0;
    for (std::string line; std::getline(in, line); ++number) {
        // A page's rows follow its "page N" header line directly, so row r is the header's index
        // plus r. If no header matches, the result is 0.
        if (line == "page " + std::to_string(page)) return number + row;
    }
    return 0;
}

// Where the first pixel row of a glyph starts in the font text, found by the glyph's header line.
size_t FirstRowOf(const std::string& fontText, const std::string& header) {
    // Skips the newline, the header and the following newline. For example, a header "0x41 A" (6
    // characters) found at p gives p + 8.
    return fontText.find("\n" + header + "\n") + header.size() + 2;
}

struct Case {
    const char* name;
    const char* tool;  // "reader-graphics", "intro-data", "intro-text" or "readerfont"
    // Edits the copies in the test's temporary folder after the intact run has succeeded.
    std::function<void(const fs::path& folder)> breakSource;
    const char* file;  // the file the message must name
    // Text the error output must contain. An empty problem is found in any output, so that case
    // checks only the file name.
    const char* problem;
};

// Test names and failures show the case's name.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

void Resize(PaletteImage& image, int height) {
    image.height = height;
    image.pixels.resize(static_cast<size_t>(image.width) * height);
}

// Palette bytes are RGB triples; this grows the palette so that the entry for `colour` exists. For
// example, 22 entries (66 bytes) and colour 22 grow to 69 bytes.
void AllowColour(PaletteImage& image, int colour) {
    if (image.palette.size() <= static_cast<size_t>(3 * colour)) image.palette.resize(3 * colour + 3, 0);
}

// Each case breaks exactly one rule in one source; all other sources stay as copied.
const Case kCases[] = {
    {"HeaderOfWrongSize", "reader-graphics",
     [](const fs::path& f) { EditPng(f / "window_header.png", [](PaletteImage& i) { Resize(i, 24); }); },
     "window_header.png", "is 360 x 24 pixels, must be 360 x 25"},
    {"LogoColourAboveTwentyOne", "reader-graphics",
     [](const fs::path& f) {
         // The comma runs AllowColour first, so the PNG written back has a palette entry for index
         // 22.
         EditPng(f / "logo.png", [](PaletteImage& i) { AllowColour(i, 22), i.at(5, 3) = 22; });
     },
     "logo.png", "pixel (5, 3) has colour 22, only colours 0..21 may be used"},
    {"HeaderInTrueColour", "reader-graphics",
     [](const fs::path& f) { artwork_test::WriteRgbImage(f / "window_header.png", 360, 25); },
     "window_header.png", "not a palette (indexed) PNG"},
    {"HeaderLastRowNotBackground", "reader-graphics",
     [](const fs::path& f) { EditPng(f / "window_header.png", [](PaletteImage& i) { i.at(100, 24) = 7; }); },
     "window_header.png", "pixel (100, 24) must be colour 0"},
    {"LogoMissing", "reader-graphics", [](const fs::path& f) { fs::remove(f / "logo.png"); }, "logo.png", ""},
    {"LogoLastRowNotBlank", "reader-graphics",
     [](const fs::path& f) { EditPng(f / "logo.png", [](PaletteImage& i) { i.at(359, 45) = 9; }); },
     "logo.png", "pixel (359, 45) must be colour 0"},
    {"FontColourAboveTwelve", "intro-data",
     [](const fs::path& f) { EditPng(f / "intro_font.png", [](PaletteImage& i) { i.at(20, 5) = 13; }); },
     "intro_font.png", "pixel (20, 5) has colour 13, only colours 0..12 may be used"},
    {"FontOfWrongSize", "intro-data",
     [](const fs::path& f) { EditPng(f / "intro_font.png", [](PaletteImage& i) { Resize(i, 57); }); },
     "intro_font.png", "is 160 x 57 pixels, must be 160 x 76"},
    {"LetterInRowSeventeen", "intro-data",
     [](const fs::path& f) { EditPng(f / "intro_font.png", [](PaletteImage& i) { i.at(32 + 8, 17) = 5; }); },
     "intro_font.png", "glyph 2 may only use rows 1..16"},
    {"FullStopAboveItsRows", "intro-data",
     [](const fs::path& f) {
         // The font image is 10 glyphs across and 4 down, each 16 x 19. Glyph 36 sits at column 6,
         // row 3, that is x = 96, y = 57. Glyph row 11 lies above its allowed rows 12..16.
         EditPng(f / "intro_font.png", [](PaletteImage& i) { i.at(96 + 7, 57 + 11) = 5; });
     },
     "intro_font.png", "glyph 36 may only use rows 12..16"},
    {"HyphenBelowItsRows", "intro-data",
     [](const fs::path& f) {
         // Glyph 38 sits at column 8, row 3 (x = 128, y = 57). Ink on glyph row 10 falls below its
         // rows 8..9.
         EditPng(f / "intro_font.png", [](PaletteImage& i) { i.at(128 + 7, 57 + 10) = 5; });
     },
     "intro_font.png", "glyph 38 may only use rows 8..9"},
    {"BlankGlyphNotBlank", "intro-data",
     [](const fs::path& f) {
         // Glyph 39 sits at column 9, row 3 (x = 144, y = 57). Any ink in its cell breaks the
         // blank.
         EditPng(f / "intro_font.png", [](PaletteImage& i) { i.at(144 + 3, 57 + 9) = 1; });
     },
     "intro_font.png", "glyph 39 is the blank"},
    {"FontShadesDifferFromThePicture", "intro-data",
     [](const fs::path& f) {
         // Flips bit 6 of entry 5's red byte. That bit survives the shift to six bits (0x40 >> 2 =
         // 0x10), so the stored shades would differ as well.
         EditPng(f / "intro_font.png", [](PaletteImage& i) { i.palette[3 * 5] ^= 0x40; });
     },
     "intro_font.png", "palette entry 5 differs from the picture's"},
    {"PictureStartsWithColour", "intro-data",
     [](const fs::path& f) { EditPng(f / "intro_picture.png", [](PaletteImage& i) { i.at(3, 0) = 20; }); },
     "intro_picture.png", "pixel (3, 0) must be colour 0"},
    {"PictureColourAboveFortyFive", "intro-data",
     [](const fs::path& f) { EditPng(f / "intro_picture.png", [](PaletteImage& i) { i.at(200, 40) = 46; }); },
     "intro_picture.png", "pixel (200, 40) has colour 46, only colours 0..45 may be used"},
    {"PictureBackgroundNotBlack", "intro-data",
     [](const fs::path& f) { EditPng(f / "intro_picture.png", [](PaletteImage& i) { i.palette[2] = 8; }); },
     "intro_picture.png", "palette entry 0 must be black"},
    {"PagesEndEarly", "intro-text",
     [](const fs::path& f) {
         const std::string text = ReadFile(f / "intro_pages.txt");
         // The found position is the newline before "page 7". Adding 1 keeps that newline, so the
         // file ends cleanly just before the missing header.
         WriteFile(f / "intro_pages.txt", text.substr(0, text.find("\npage 7\n") + 1));
     },
     "intro_pages.txt", "expected the line \"page 7\""},
    {"RowTooShort", "intro-text",
     [](const fs::path& f) {
         // Replaces page 1 row 2 with a row of the wrong width.
         EditLine(f / "intro_pages.txt", PageRowLine(f / "intro_pages.txt", 1, 2), "|                   |");
     },
     "intro_pages.txt", "page 1 row 2: a row is 20 characters between two bars"},
    {"LowerCaseLetter", "intro-text",
     [](const fs::path& f) {
         EditLine(f / "intro_pages.txt", PageRowLine(f / "intro_pages.txt", 4, 4), "|Edited by somebody  |");
     },
     "intro_pages.txt", "page 4 row 4: only A-Z, 0-9, blank and . , - can be shown"},
    {"TextInABlankRow", "intro-text",
     [](const fs::path& f) {
         // Page 1 carries no text in any row, so row 1 must stay blank.
         EditLine(f / "intro_pages.txt", PageRowLine(f / "intro_pages.txt", 1, 1), "|HELLO               |");
     },
     "intro_pages.txt", "page 1 row 1 must be blank"},
    {"TitleRowLeftBlank", "intro-text",
     [](const fs::path& f) {
         // Page 2 row 4 is the title row, which must carry text.
         EditLine(f / "intro_pages.txt", PageRowLine(f / "intro_pages.txt", 2, 4), "|                    |");
     },
     "intro_pages.txt", "page 2 row 4 must carry text"},
    {"FontTextEndsEarly", "readerfont",
     [](const fs::path& f) {
         const std::string text = ReadFile(f / "cp437-8x8.txt");
         // Cuts the text just before the header of glyph 0xFF, so the converter runs out of input
         // there.
         WriteFile(f / "cp437-8x8.txt", text.substr(0, text.find("\n0xFF ") + 1));
     },
     "cp437-8x8.txt", "expected the header of glyph 0xFF"},
    {"FontRowWithAStrayCharacter", "readerfont",
     [](const fs::path& f) {
         const std::string text = ReadFile(f / "cp437-8x8.txt");
         const size_t row = FirstRowOf(text, "0x41 A");
         // Overwrites the 8 characters of the letter A's first row, one of which is not "#" or
         // ".".
         WriteFile(f / "cp437-8x8.txt", text.substr(0, row) + "..##..x." + text.substr(row + 8));
     },
     "cp437-8x8.txt", "a glyph row is 8 characters of \"#\" and \".\""},
    {"FontBlankGlyphInked", "readerfont",
     [](const fs::path& f) {
         const std::string text = ReadFile(f / "cp437-8x8.txt");
         const size_t row = FirstRowOf(text, "0x20 blank");
         // Inks the first pixel of the blank glyph's first row while keeping the row 8 characters
         // long.
         WriteFile(f / "cp437-8x8.txt", text.substr(0, row) + "#......." + text.substr(row + 8));
     },
     "cp437-8x8.txt", "glyph 32 must be blank"},
};

// Every case works on private copies of the six sources in a fresh temporary folder.
class ConverterErrors : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        const fs::path assets = fs::path(TAMEK2_SOURCE_DIR) / "assets";
        for (const char* source :
             {"art/window_header.png", "art/logo.png", "intro/intro_font.png", "intro/intro_picture.png",
              "intro/intro_pages.txt", "fonts/cp437-8x8.txt"}) {
            // Owner write permission is added so the cases can edit the copies even when the
            // copied sources are read-only.
            fs::copy_file(assets / source, folder_ / fs::path(source).filename(),
                          fs::copy_options::overwrite_existing);
            fs::permissions(folder_ / fs::path(source).filename(), fs::perms::owner_write,
                            fs::perm_options::add);
        }
    }

    // Each input path is followed by a blank and the output file comes last. Any tool name not
    // matched above is run as reader-graphics.
    std::string commandLine(const std::string& tool) const {
        const std::string tools = std::string(TAMEK2_BINARY_DIR) + "/tools/";
        const std::string out = (folder_ / "out.cpp").string();
        auto in = [&](const char* file) { return (folder_ / file).string() + " "; };
        if (tool == "readerfont") return tools + "readerfont " + in("cp437-8x8.txt") + out;
        if (tool == "intro-text") return tools + "artwork intro-text " + in("intro_pages.txt") + out;
        if (tool == "intro-data")
            return tools + "artwork intro-data " + in("intro_font.png") + in("intro_picture.png") + out;
        return tools + "artwork reader-graphics " + in("window_header.png") + in("logo.png") + out;
    }

    testing_support::TempFolder folder;
    // Declared after `folder`, so the TempFolder is constructed first and the reference points at
    // a live path.
    const fs::path& folder_ = folder.path();
};

TEST_P(ConverterErrors, RefusesTheBrokenSourceNamingTheFile) {
    const Case& c = GetParam();
    const std::string errors = (folder_ / "errors.txt").string();
    // The intact copies must convert first with exit code 0 (std::system's status shifted right by
    // 8), so that a later failure can only come from the break.
    ASSERT_EQ(std::system((commandLine(c.tool) + " 2> " + errors).c_str()) >> 8, 0)
        << "the intact sources convert";
    c.breakSource(folder_);
    // Removes the intact run's output, so the final check sees only what the broken run wrote.
    fs::remove(folder_ / "out.cpp");
    const int status = std::system((commandLine(c.tool) + " 2> " + errors).c_str());
    // A run ended by a signal would not give a meaningful exit status, so the exit status is
    // checked only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string message = ReadFile(errors);
    // The message must name the broken file by the path it was given, followed by ": ".
    EXPECT_NE(message.find((folder_ / c.file).string() + ": "), std::string::npos) << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(folder_ / "out.cpp")) << "nothing is written from a broken source";
}

INSTANTIATE_TEST_SUITE_P(Sources, ConverterErrors, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Each instance is named after its case, so the names must be valid
                             // test identifiers.
                             return std::string(info.param.name);
                         });

}  // namespace
