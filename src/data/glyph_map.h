// The credits font's character map: character code to glyph number.
#pragma once
#include <array>
#include <cstdint>

// The all-blank glyph, shown for every character the font does not have.
constexpr uint8_t kBlankGlyph = 39;

extern const std::array<uint8_t, 256> GlyphMap;
