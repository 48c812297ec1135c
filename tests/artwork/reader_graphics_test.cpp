#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "data/reader_graphics.h"
#include "png_files.h"

namespace {

constexpr int kWidth = 360;
constexpr int kTextWidth = 320;
constexpr int kHeaderRows = 25;
constexpr int kLogoRows = 46;

uint8_t HeaderPixel(int x, int y) {
    return ReaderGraphics[kWindowHeaderOffset + kWindowHeaderPlaneBytes * (x % 4) + y * 90 + x / 4];
}

uint8_t LogoPixel(int x, int y) {
    return ReaderGraphics[kLogoOffset + kLogoPlaneBytes * (x % 4) + y * 90 + x / 4];
}

TEST(ReaderGraphics, UsesOnlyColoursZeroToTwentyOne) {
    for (size_t i = 0; i < ReaderGraphics.size(); ++i) ASSERT_LE(ReaderGraphics[i], 21) << "byte " << i;
}

TEST(ReaderGraphics, TheHeadersLastRowsAreTheTextBackgroundAcrossTheTextWidth) {
    for (int y = 20; y < kHeaderRows; ++y) {
        for (int x = 0; x < kTextWidth; ++x) ASSERT_EQ(HeaderPixel(x, y), 0) << "(" << x << ", " << y << ")";
    }
}

// The side strip is the header's last row at pixels 320..359, repeated down every text row: the rows
// above it and the footer's first rows must show the same stripe so that it runs on without a seam.
TEST(ReaderGraphics, TheStripeRunsOnFromTheHeaderThroughTheTextRowsIntoTheLogo) {
    std::set<uint8_t> stripeColours;
    for (int x = kTextWidth; x < kWidth; ++x) {
        const uint8_t strip = HeaderPixel(x, kHeaderRows - 1);
        stripeColours.insert(strip);
        for (int y = 19; y < kHeaderRows; ++y)
            EXPECT_EQ(HeaderPixel(x, y), strip) << "header (" << x << ", " << y << ")";
        for (int y = 0; y < 30; ++y) EXPECT_EQ(LogoPixel(x, y), strip) << "logo (" << x << ", " << y << ")";
    }
    EXPECT_GE(stripeColours.size(), 6u) << "the stripe is shaded";
    EXPECT_EQ(HeaderPixel(kTextWidth, kHeaderRows - 1), 0) << "the stripe stands apart from the text";
}

TEST(ReaderGraphics, TheLogosLastRowIsBlank) {
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(LogoPixel(x, kLogoRows - 1), 0) << x;
}

// Shaded lettering on the ramp: the title areas use many of the ramp's colours, not flat fills.
TEST(ReaderGraphics, TheTitleAndLogoAreShadedOnThePurpleRamp) {
    std::set<uint8_t> header;
    std::set<uint8_t> logo;
    for (int x = 0; x < kTextWidth; ++x) {
        for (int y = 0; y < 18; ++y) header.insert(HeaderPixel(x, y));
        for (int y = 1; y < 34; ++y) logo.insert(LogoPixel(x, y));
    }
    auto rampColours = [](const std::set<uint8_t>& used) {
        return std::count_if(used.begin(), used.end(), [](uint8_t c) { return c >= 6; });
    };
    EXPECT_GE(rampColours(header), 10);
    EXPECT_GE(rampColours(logo), 12);
}

// The stored planes hold exactly the pixels of the source pictures: pixel x of a row in plane x mod 4.
TEST(ReaderGraphics, PlanesHoldTheSourcePicturesPixels) {
    const struct {
        std::string file;
        int rows;
        uint8_t (*pixel)(int, int);
    } pictures[] = {{"window_header.png", kHeaderRows, HeaderPixel}, {"logo.png", kLogoRows, LogoPixel}};
    for (const auto& picture : pictures) {
        const artwork_test::PaletteImage source =
            artwork_test::ReadPaletteImage(std::string(TAMEK2_SOURCE_DIR) + "/assets/art/" + picture.file);
        ASSERT_EQ(source.width, kWidth);
        ASSERT_EQ(source.height, picture.rows);
        for (int y = 0; y < picture.rows; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                ASSERT_EQ(picture.pixel(x, y), source.at(x, y))
                    << picture.file << " (" << x << ", " << y << ")";
            }
        }
    }
}

}  // namespace
