/*
 * Builds the intro's 128-entry palette from a table of DAC triples whose components run 0..63,
 * widening each one through artwork::WidenDacComponent. Table order is index order: entry 0, then
 * the letter shades as 1..12, then the picture colours at the positions IntroColour names.
 * Inserting or moving a row therefore shifts every later index.
 */
#include "artpaint/intro_palette.h"

#include <array>

namespace artpaint {

namespace {

using Dac = std::array<uint8_t, 3>;

constexpr Dac kColours[] = {
    {0, 0, 0},
    // the letters' shades
    {3, 2, 12},
    {6, 5, 22},
    {9, 9, 32},
    {12, 14, 40},
    {16, 20, 46},
    {20, 27, 52},
    {25, 34, 56},
    {31, 41, 59},
    {38, 48, 61},
    {46, 54, 63},
    {54, 59, 63},
    {63, 63, 63},
    // sky, top to horizon
    {2, 0, 10},
    {5, 1, 17},
    {9, 2, 25},
    {15, 3, 32},
    {23, 5, 38},
    {32, 8, 41},
    {41, 11, 40},
    {49, 16, 37},
    {56, 22, 33},
    {62, 31, 29},
    // sun, top to bottom
    {63, 61, 34},
    {63, 51, 20},
    {63, 40, 16},
    {62, 29, 24},
    {58, 19, 36},
    // mountains
    {9, 2, 21},
    {15, 4, 29},
    {36, 12, 48},
    // floor and grid
    {3, 0, 9},
    {7, 1, 16},
    {63, 26, 58},
    {44, 12, 47},
    {24, 6, 31},
    // cases
    {6, 6, 10},
    {15, 14, 20},
    {26, 25, 31},
    {39, 38, 44},
    {54, 54, 57},
    // screen glass and trace
    {2, 5, 8},
    {5, 14, 17},
    {9, 31, 25},
    {22, 53, 37},
    {50, 63, 54},
};

}  // namespace

std::vector<artwork::Rgb> IntroPalette() {
    // Entries past the table's 46 rows keep their value-initialized Rgb.
    std::vector<artwork::Rgb> palette(128);
    for (size_t i = 0; i < std::size(kColours); ++i) {
        palette[i] = {artwork::WidenDacComponent(kColours[i][0]), artwork::WidenDacComponent(kColours[i][1]),
                      artwork::WidenDacComponent(kColours[i][2])};
    }
    return palette;
}

}  // namespace artpaint
