// The credits intro's pages: a text file of 7 pages of 6 rows of 20 columns, turned into the 840
// characters the program stores.
#pragma once
#include <filesystem>
#include <string>

namespace artwork {

constexpr int kIntroPages = 7;
constexpr int kIntroRows = 6;
constexpr int kIntroColumns = 20;

// Throws InputError naming the file when the layout, a character or the rows carrying text are wrong.
std::string ConvertIntroText(const std::filesystem::path& file);

}  // namespace artwork
