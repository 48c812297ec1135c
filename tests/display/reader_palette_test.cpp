/*
 * Compares the stored reader palette with a readable list of its first 40 colours, parsed into an
 * expected 768-byte table.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/reader_palette.h"

namespace {

// The reader's colours as "index: red, green, blue" entries.
constexpr char kReaderColours[] =
    "0: 7, 0, 18; 1: 63, 63, 63; 2: 41, 41, 41; 3: 31, 31, 31; 4: 20, 20, 20; 5: 0, 0, 0; 6: 11, 0, 18; "
    "7: 13, 2, 21; 8: 15, 4, 24; 9: 18, 7, 27; 10: 20, 9, 30; 11: 23, 13, 33; 12: 26, 17, 36; "
    "13: 29, 21, 39; 14: 33, 26, 42; 15: 37, 31, 45; 16: 41, 35, 48; 17: 45, 40, 51; 18: 49, 45, 54; "
    "19: 53, 51, 57; 20: 58, 56, 60; 21: 63, 63, 63; 22: 56, 56, 56; 23: 50, 50, 50; 24: 43, 43, 43; "
    "25: 37, 37, 37; 26: 31, 31, 31; 27: 24, 24, 24; 28: 18, 18, 18; 29: 12, 12, 12; 30: 5, 5, 5; "
    "31: 0, 0, 0; 32: 7, 0, 18; 33: 6, 5, 33; 34: 16, 26, 48; 35: 33, 54, 63; 36: 29, 0, 24; "
    "37: 38, 8, 31; 38: 47, 21, 40; 39: 57, 38, 51";

// Colours 0..39 as listed, 40..254 black, 255 white (never shown: no reader fade reaches it).
TEST(ReaderPalette, HoldsTheReaderColoursThenBlackThenWhite) {
    // Zero-filled, so the unlisted colours 40 to 254 are expected black.
    std::array<int, 768> expected{};
    std::istringstream entries(kReaderColours);
    int index = 0, red = 0, green = 0, blue = 0;
    char colon = 0, comma = 0, semicolon = 0;
    int listed = 0;
    // Each `>>` into a char takes one ':' or ','. The loop ends when an extraction fails after the
    // last entry, which has no semicolon after it.
    while (entries >> index >> colon >> red >> comma >> green >> comma >> blue) {
        expected[index * 3] = red;
        expected[index * 3 + 1] = green;
        expected[index * 3 + 2] = blue;
        ++listed;
        entries >> semicolon;
    }
    // Catches a list that stops parsing early, which would otherwise leave colours expected as
    // black.
    ASSERT_EQ(listed, 40);
    expected[255 * 3] = expected[255 * 3 + 1] = expected[255 * 3 + 2] = 63;
    for (int i = 0; i < 768; ++i)
        EXPECT_EQ(ReaderPalette[i], expected[i]) << "colour " << i / 3 << ", component " << i % 3;
}

}  // namespace
