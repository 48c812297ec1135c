/*
 * Checks that a DisplayImage becomes 32-bit pixels, with each scanline using the DAC colours in
 * force when it was drawn, in both ARGB and RGBA order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host/picture.h"

namespace {

// Two scanlines of two pixels; the DAC changed after the first was drawn.
pc::DisplayImage TwoLineImage() {
    pc::DisplayImage image;
    image.width = 2;
    image.height = 2;
    image.pixels = {1, 2, 1, 2};
    pc::DacColours before{};
    before[3] = 0x3F;  // colour 1: red 63
    before[8] = 0x20;  // colour 2: blue 32
    image.earlierDacs.push_back({1, before});
    image.dac[4] = 0x01;  // colour 1: green 1
    image.dac[6] = 0x10;  // colour 2: red 16
    return image;
}

TEST(Picture, EachLineTakesItsOwnColoursWidenedByBitReplication) {
    std::vector<uint32_t> argb;
    host::ConvertToArgb(TwoLineImage(), argb);
    EXPECT_EQ(argb, (std::vector<uint32_t>{0xFFFF0000u, 0xFF000082u, 0xFF000400u, 0xFF410000u}));
}

TEST(Picture, RgbaPixelsHoldRedGreenBlueAlphaInMemoryOrder) {
    std::vector<uint32_t> rgba;
    host::ConvertToRgba(TwoLineImage(), rgba);
    std::vector<uint8_t> bytes(rgba.size() * 4);
    // Copying the words out as bytes checks the layout in memory, not the value of each word.
    std::memcpy(bytes.data(), rgba.data(), bytes.size());
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFF, 0, 0, 0xFF, 0, 0, 0x82, 0xFF,  //
                                           0, 0x04, 0, 0xFF, 0x41, 0, 0, 0xFF}));
}

}  // namespace
