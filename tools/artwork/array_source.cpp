/*
 * Turns a list of element strings, each already written as a C++ expression, into a generated
 * source that defines one initialised array. The helpers below format bytes as decimal numbers and
 * text as character literals.
 */
#include "artwork/array_source.h"

#include <fstream>

#include "artwork/input_error.h"

namespace artwork {

void WriteArraySource(const std::filesystem::path& file, const std::string& header,
                      const std::string& declaration, const std::vector<std::string>& elements) {
    std::ofstream out(file);
    out << "// Generated from the artwork sources by a build-time tool; edit the sources instead.\n";
    out << "#include \"" << header << "\"\n\n";
    out << declaration << " = {";
    for (size_t i = 0; i < elements.size(); ++i) {
        // Elements 0, 16, 32 and so on start a new indented line, and the others follow a blank,
        // so sixteen fit on a line. Every element, the last one included, ends with a comma.
        out << (i % 16 == 0 ? "\n    " : " ") << elements[i] << ",";
    }
    out << "\n};\n";
    if (!out) throw InputError(file, "cannot be written");
}

std::vector<std::string> ByteElements(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> elements;
    for (const uint8_t byte : bytes) elements.push_back(std::to_string(byte));
    return elements;
}

std::vector<std::string> CharElements(const std::string& text) {
    std::vector<std::string> elements;
    for (const char c : text) elements.push_back(std::string("'") + c + "'");
    return elements;
}

}  // namespace artwork
