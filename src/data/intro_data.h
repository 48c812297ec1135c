// The credits intro's artwork in one block: IntroFont (40 glyphs of 16 x 19, one byte per pixel, row
// by row) at byte 0, IntroPicture (320 x 80, row by row) at 12160, IntroPalette (128 entries of red,
// green, blue, 0..63) at 37760. IntroText: 7 pages of 6 rows of 20 characters.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

constexpr size_t kIntroFontOffset = 0;
constexpr size_t kIntroPictureOffset = 12160;
constexpr size_t kIntroPaletteOffset = 37760;
constexpr size_t kIntroDataBytes = kIntroPaletteOffset + 128 * 3;
constexpr size_t kIntroTextBytes = 7 * 6 * 20;

extern const std::array<uint8_t, kIntroDataBytes> IntroData;
extern const std::array<char, kIntroTextBytes> IntroText;
