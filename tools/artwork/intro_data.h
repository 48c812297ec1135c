// The credits intro's font, picture and palette, turned into the one block the program stores.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace artwork {

constexpr int kIntroGlyphWidth = 16;
constexpr int kIntroGlyphHeight = 19;
constexpr int kIntroGlyphCount = 40;
constexpr int kIntroFontColumns = 10;  // glyphs a row in the font picture; 4 rows of them
constexpr int kIntroFontShades = 12;   // the font uses colours 0..12
constexpr int kIntroPictureWidth = 320;
constexpr int kIntroPictureHeight = 80;
constexpr int kIntroPictureColours = 46;  // the picture uses colours 0..45
constexpr int kIntroPaletteEntries = 128;

constexpr int kGlyphFullStop = 36;
constexpr int kGlyphComma = 37;
constexpr int kGlyphHyphen = 38;
constexpr int kGlyphBlank = 39;

// IntroFont, IntroPicture, IntroPalette back to back; throws InputError when a source breaks the format.
std::vector<uint8_t> ConvertIntroData(const std::filesystem::path& fontFile,
                                      const std::filesystem::path& pictureFile);

}  // namespace artwork
