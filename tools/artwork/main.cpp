// Build-time converter of the artwork sources into generated C++ sources:
//   artwork reader-graphics HEADER.png LOGO.png OUT.cpp   defines ReaderGraphics
//   artwork intro-data FONT.png PICTURE.png OUT.cpp      defines IntroData
//   artwork intro-text PAGES.txt OUT.cpp                 defines IntroText
// A source that breaks its format ends the tool with exit code 1 and a message naming the file.
#include <cstdio>
#include <string>
#include <vector>

#include "artwork/array_source.h"
#include "artwork/input_error.h"
#include "artwork/intro_data.h"
#include "artwork/intro_text.h"
#include "artwork/reader_graphics.h"

namespace {

// The arguments are HEADER.png, LOGO.png and OUT.cpp, in that order.
void ConvertReaderGraphics(const std::vector<std::string>& args) {
    const std::vector<uint8_t> bytes = artwork::ConvertReaderGraphics(args[0], args[1]);
    artwork::WriteArraySource(args[2], "data/reader_graphics.h",
                              "const std::array<uint8_t, kReaderGraphicsBytes> ReaderGraphics",
                              artwork::ByteElements(bytes));
}

void ConvertIntroData(const std::vector<std::string>& args) {
    const std::vector<uint8_t> bytes = artwork::ConvertIntroData(args[0], args[1]);
    artwork::WriteArraySource(args[2], "data/intro_data.h",
                              "const std::array<uint8_t, kIntroDataBytes> IntroData",
                              artwork::ByteElements(bytes));
}

void ConvertIntroText(const std::vector<std::string>& args) {
    const std::string text = artwork::ConvertIntroText(args[0]);
    // IntroText is declared in the same header as IntroData; its characters are written as
    // character literals.
    artwork::WriteArraySource(args[1], "data/intro_data.h",
                              "const std::array<char, kIntroTextBytes> IntroText",
                              artwork::CharElements(text));
}

struct Command {
    const char* name;
    // Counts the arguments after the command name.
    size_t argumentCount;
    void (*run)(const std::vector<std::string>&);
};

// The first entry whose name and argument count both fit is the one that runs.
constexpr Command kCommands[] = {{"reader-graphics", 3, ConvertReaderGraphics},
                                 {"intro-data", 3, ConvertIntroData},
                                 {"intro-text", 2, ConvertIntroText}};

}  // namespace

int main(int argc, char** argv) {
    // argv[0], the program name, is left out, so args[0] is the command.
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const Command& command : kCommands) {
        // A known command name with the wrong number of arguments matches nothing, so it gets the
        // usage text and exit code 2.
        if (args.empty() || args[0] != command.name || args.size() != command.argumentCount + 1) continue;
        try {
            command.run({args.begin() + 1, args.end()});
            return 0;
        } catch (const artwork::InputError& error) {
            std::fprintf(stderr, "artwork: error: %s\n", error.what());
            return 1;
        }
    }
    std::fprintf(stderr,
                 "usage: artwork reader-graphics HEADER.png LOGO.png OUT.cpp\n"
                 "       artwork intro-data FONT.png PICTURE.png OUT.cpp\n"
                 "       artwork intro-text PAGES.txt OUT.cpp\n");
    // Exit code 2 covers any command line that matches no entry of kCommands, including one with
    // no arguments at all.
    return 2;
}
