/*
 * Turns UTF-8 source files into lines of code page 437 codes, one byte per column, and turns such
 * lines back into UTF-8 for messages. Each line loses a trailing carriage return and trailing
 * blanks, then is decoded and mapped character by character. The first byte sequence that is not
 * UTF-8, or the first character with no code, stops the build with its file and line.
 */
#include "source_text.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "build_error.h"
#include "cp437.h"
#include "utf8.h"

namespace issuebuild {
namespace {

std::string CodePointName(char32_t c) {
    std::ostringstream name;
    name << "U+" << std::hex << std::uppercase;
    // Pads to at least four hex digits: 0xE9 prints as U+00E9.
    name.width(4);
    name.fill('0');
    name << static_cast<uint32_t>(c);
    return name.str();
}

std::string ConvertLine(const std::string& file, int number, const std::string& utf8) {
    const std::optional<std::u32string> characters = DecodeUtf8(utf8);
    if (!characters) throw ErrorAt(file, number, "the line is not valid UTF-8");
    std::string cp437;
    for (const char32_t c : *characters) {
        const std::optional<uint8_t> code = Cp437FromUnicode(c);
        if (!code) {
            throw ErrorAt(file, number,
                          "column " + std::to_string(cp437.size() + 1) + ": character " + CodePointName(c) +
                              " has no code in code page 437");
        }
        cp437 += static_cast<char>(*code);
    }
    return cp437;
}

}  // namespace

SourceText ConvertSourceText(const std::string& file, const std::string& utf8) {
    SourceText text{file, {}};
    std::istringstream stream(utf8);
    std::string line;
    // The number advances for every line read, including lines later treated as comments, so
    // errors match the file.
    for (int number = 1; std::getline(stream, line); ++number) {
        // getline leaves the '\r' of CRLF line ends, which is removed here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // On an all-blank line npos + 1 wraps to 0, so the line becomes empty.
        line.erase(line.find_last_not_of(' ') + 1);
        text.lines.push_back({number, ConvertLine(file, number, line)});
    }
    return text;
}

SourceText ReadSourceText(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw BuildError(path.string() + ": cannot be read");
    const std::string utf8{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return ConvertSourceText(path.string(), utf8);
}

std::string ToUtf8(const std::string& cp437) {
    std::string utf8;
    // Code 0 comes back as a blank, as UnicodeFromCp437 maps it.
    for (const char code : cp437) utf8 += EncodeUtf8(UnicodeFromCp437(static_cast<uint8_t>(code)));
    return utf8;
}

}  // namespace issuebuild
