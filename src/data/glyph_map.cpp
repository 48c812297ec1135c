/*
 * Builds at compile time the table from character code to credits-font glyph. Uppercase letters,
 * then 1..9, then 0 . , - take glyphs 0..38 in that order, and every other code, lowercase
 * included, gets kBlankGlyph.
 */
#include "data/glyph_map.h"

namespace {

// "A".."Z" are glyphs 0..25, "1".."9" 26..34, then "0", ".", ",", "-"; everything else is blank.
constexpr std::array<uint8_t, 256> BuildGlyphMap() {
    std::array<uint8_t, 256> map{};
    map.fill(kBlankGlyph);
    uint8_t glyph = 0;
    for (char c = 'A'; c <= 'Z'; ++c) map[static_cast<uint8_t>(c)] = glyph++;
    for (char c = '1'; c <= '9'; ++c) map[static_cast<uint8_t>(c)] = glyph++;
    // '0' gets glyph 35 and '-' gets 38, one below kBlankGlyph.
    for (const char c : {'0', '.', ',', '-'}) map[static_cast<uint8_t>(c)] = glyph++;
    return map;
}

}  // namespace

const std::array<uint8_t, 256> GlyphMap = BuildGlyphMap();
