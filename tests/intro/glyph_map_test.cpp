/*
 * Checks the GlyphMap table from character codes to font glyphs. A to Z take 0 to 25, digits 1 to
 * 9 then 0 take 26 to 35, and '.', ',' and '-' take 36 to 38. Every other code maps to
 * kBlankGlyph.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/glyph_map.h"

namespace {

struct MappedCharacter {
    char character;
    uint8_t glyph;
};

TEST(GlyphMap, EndsOfEachRangeMapToTheirGlyphs) {
    const MappedCharacter cases[] = {{'A', 0},  {'B', 1},  {'Z', 25}, {'1', 26}, {'2', 27},
                                     {'9', 34}, {'0', 35}, {'.', 36}, {',', 37}, {'-', 38}};
    for (const auto& [character, glyph] : cases) {
        EXPECT_EQ(GlyphMap[static_cast<uint8_t>(character)], glyph) << "character " << character;
    }
}

TEST(GlyphMap, CharactersOutsideTheFontAreBlank) {
    // Lower case, space, other punctuation, NUL and codes from 7F up all fall outside the font.
    const char cases[] = {' ', 'a', 'z', '#', '@', '[', '/', ':', '+', '\0', '\x7F', '\x80', '\xFF'};
    for (const char character : cases) {
        EXPECT_EQ(GlyphMap[static_cast<uint8_t>(character)], kBlankGlyph)
            << "code " << int(static_cast<uint8_t>(character));
    }
}

TEST(GlyphMap, EachShapedGlyphBelongsToExactlyOneCharacter) {
    std::multiset<uint8_t> shaped;
    for (const uint8_t glyph : GlyphMap) {
        if (glyph != kBlankGlyph) shaped.insert(glyph);
    }
    // 26 letters, 10 digits and 3 punctuation marks make 39 shaped entries.
    ASSERT_EQ(shaped.size(), 39u);
    // Each glyph below kBlankGlyph is used exactly once, so no two characters share a glyph.
    for (uint8_t glyph = 0; glyph < kBlankGlyph; ++glyph) EXPECT_EQ(shaped.count(glyph), 1u) << int(glyph);
}

}  // namespace
