// Writing a generated C++ source that defines one constant array.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace artwork {

// Writes `#include "<header>"` and `<declaration> = { elements };`, sixteen elements a line.
void WriteArraySource(const std::filesystem::path& file, const std::string& header,
                      const std::string& declaration, const std::vector<std::string>& elements);

std::vector<std::string> ByteElements(const std::vector<uint8_t>& bytes);
// Character literals, so that text stays readable in the generated file.
std::vector<std::string> CharElements(const std::string& text);

}  // namespace artwork
