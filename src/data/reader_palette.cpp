/*
 * Expands the 40 listed colours into a full 256-colour DAC table of 0..63 components, three bytes
 * per colour, leaving colours 40..254 at zero and making 255 white.
 */
#include "data/reader_palette.h"

namespace {

constexpr std::array<uint8_t, 768> MakeReaderPalette() {
    constexpr uint8_t used[40][3] = {
        {7, 0, 18},   {63, 63, 63}, {41, 41, 41}, {31, 31, 31}, {20, 20, 20}, {0, 0, 0},    {11, 0, 18},
        {13, 2, 21},  {15, 4, 24},  {18, 7, 27},  {20, 9, 30},  {23, 13, 33}, {26, 17, 36}, {29, 21, 39},
        {33, 26, 42}, {37, 31, 45}, {41, 35, 48}, {45, 40, 51}, {49, 45, 54}, {53, 51, 57}, {58, 56, 60},
        {63, 63, 63}, {56, 56, 56}, {50, 50, 50}, {43, 43, 43}, {37, 37, 37}, {31, 31, 31}, {24, 24, 24},
        {18, 18, 18}, {12, 12, 12}, {5, 5, 5},    {0, 0, 0},    {7, 0, 18},   {6, 5, 33},   {16, 26, 48},
        {33, 54, 63}, {29, 0, 24},  {38, 8, 31},  {47, 21, 40}, {57, 38, 51}};
    std::array<uint8_t, 768> palette{};
    for (int i = 0; i < 40; ++i) {
        // Colour i goes to bytes 3i..3i+2, so colour 21 fills bytes 63..65.
        for (int c = 0; c < 3; ++c) palette[i * 3 + c] = used[i][c];
    }
    // Colour 255 is bytes 765..767, the table's last three.
    palette[255 * 3] = palette[255 * 3 + 1] = palette[255 * 3 + 2] = 63;
    return palette;
}

}  // namespace

const std::array<uint8_t, 768> ReaderPalette = MakeReaderPalette();
