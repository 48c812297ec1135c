/*
 * Checks the generated IntroData bytes: a 40-glyph font of 16 x 19 cells stored glyph by glyph, a
 * 320 x 80 picture, and a palette of 6-bit components. The shape tests keep each glyph's ink
 * inside its rows and keep the blank empty. The final test compares every font pixel, every
 * picture pixel and every palette byte against the PNG sources.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/intro_data.h"
#include "png_files.h"

namespace {

constexpr int kGlyphWidth = 16;
constexpr int kGlyphHeight = 19;
constexpr int kGlyphs = 40;
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 80;

uint8_t GlyphPixel(int glyph, int x, int y) {
    // Each glyph takes 16 * 19 = 304 bytes, stored row by row. For example, glyph 2 at (3, 1) is
    // byte 2 * 304 + 16 + 3 = 627 after kIntroFontOffset.
    return IntroData[kIntroFontOffset + glyph * kGlyphWidth * kGlyphHeight + y * kGlyphWidth + x];
}

uint8_t PicturePixel(int x, int y) {
    return IntroData[kIntroPictureOffset + y * kPictureWidth + x];
}

bool RowHasInk(int glyph, int y) {
    for (int x = 0; x < kGlyphWidth; ++x) {
        if (GlyphPixel(glyph, x, y) != 0) return true;
    }
    return false;
}

TEST(IntroFont, UsesOnlyColoursZeroToTwelve) {
    for (int i = 0; i < kGlyphs * kGlyphWidth * kGlyphHeight; ++i)
        ASSERT_LE(IntroData[i], 12) << "byte " << i;
}

// Rows 0, 17 and 18 keep the lines of text apart; the blank's cell must show nothing at all.
TEST(IntroFont, ShapesStayInTheirRows) {
    const struct {
        int glyph;
        int first;
        int last;
    } cases[] = {{36, 12, 16}, {37, 12, 16}, {38, 8, 9}};
    for (int glyph = 0; glyph < kGlyphs; ++glyph) {
        int first = 1;
        int last = 16;
        for (const auto& c : cases) {
            if (c.glyph == glyph) first = c.first, last = c.last;
        }
        // A first row of 19 puts every row outside the range, so the whole blank cell must be
        // empty. The "not empty" check below is skipped for it.
        if (glyph == 39) first = kGlyphHeight;
        for (int y = 0; y < kGlyphHeight; ++y) {
            if (y < first || y > last) {
                EXPECT_FALSE(RowHasInk(glyph, y)) << "glyph " << glyph << " row " << y;
            }
        }
        bool inked = false;
        for (int y = first; y <= last; ++y) inked = inked || RowHasInk(glyph, y);
        if (glyph < 39) {
            EXPECT_TRUE(inked) << "glyph " << glyph << " is empty";
        }
    }
}

TEST(IntroFont, TheHyphenFillsBothOfItsRows) {
    for (const int y : {8, 9}) EXPECT_TRUE(RowHasInk(38, y)) << y;
}

TEST(IntroPicture, UsesOnlyColoursZeroToFortyFiveAndStartsWithBlack) {
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x)
            ASSERT_LE(PicturePixel(x, y), 45) << "(" << x << ", " << y << ")";
    }
    // The blank glyph's cell takes its last line from the picture's first bytes.
    for (int x = 0; x < kGlyphWidth; ++x) EXPECT_EQ(PicturePixel(x, 0), 0) << x;
}

TEST(IntroPalette, EntryZeroIsBlackAndEveryComponentFitsTheDac) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(IntroData[kIntroPaletteOffset + i], 0);
    // Every palette byte up to the end must fit the DAC's six bits (0..63).
    for (size_t i = kIntroPaletteOffset; i < kIntroDataBytes; ++i)
        ASSERT_LE(IntroData[i], 63) << "byte " << i;
}

// The letters' edges are made by lower shades, so the font's shades must grow brighter with the index.
TEST(IntroPalette, TheFontShadesRunFromDarkToLight) {
    auto brightness = [](int entry) {
        const uint8_t* rgb = &IntroData[kIntroPaletteOffset + 3 * entry];
        return rgb[0] + rgb[1] + rgb[2];
    };
    // The R + G + B sum must rise strictly at each step from entry 0 to entry 12.
    for (int entry = 1; entry <= 12; ++entry) EXPECT_GT(brightness(entry), brightness(entry - 1)) << entry;
}

TEST(IntroData, HoldsTheSourcePicturesAndPalette) {
    const std::string folder = std::string(TAMEK2_SOURCE_DIR) + "/assets/intro/";
    const artwork_test::PaletteImage font = artwork_test::ReadPaletteImage(folder + "intro_font.png");
    ASSERT_EQ(font.width, 10 * kGlyphWidth);
    ASSERT_EQ(font.height, 4 * kGlyphHeight);
    for (int glyph = 0; glyph < kGlyphs; ++glyph) {
        for (int y = 0; y < kGlyphHeight; ++y) {
            for (int x = 0; x < kGlyphWidth; ++x) {
                ASSERT_EQ(GlyphPixel(glyph, x, y),
                          font.at(glyph % 10 * kGlyphWidth + x, glyph / 10 * kGlyphHeight + y))
                    << "glyph " << glyph << " (" << x << ", " << y << ")";
            }
        }
    }
    const artwork_test::PaletteImage picture = artwork_test::ReadPaletteImage(folder + "intro_picture.png");
    ASSERT_EQ(picture.pixels.size(), static_cast<size_t>(kPictureWidth * kPictureHeight));
    EXPECT_TRUE(
        std::equal(picture.pixels.begin(), picture.pixels.end(), IntroData.begin() + kIntroPictureOffset));
    for (size_t i = 0; i < picture.palette.size(); ++i) {
        // PNG components are 8-bit and the stored ones 6-bit. For example, 252 is stored as 63.
        EXPECT_EQ(IntroData[kIntroPaletteOffset + i], picture.palette[i] >> 2) << "palette byte " << i;
    }
}

}  // namespace
