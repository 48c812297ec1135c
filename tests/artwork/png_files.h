// Reading and writing small PNG files for the artwork tests, through libpng's simplified interface.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace artwork_test {

struct PaletteImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;   // palette indices, row by row
    std::vector<uint8_t> palette;  // red, green, blue for each entry, 8 bits each
    uint8_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Fails the calling test (and returns an empty image) when the file is not a palette PNG.
PaletteImage ReadPaletteImage(const std::string& file);
void WritePaletteImage(const std::string& file, const PaletteImage& image);
// A true-colour picture of the same size, for the cases that must be refused.
void WriteRgbImage(const std::string& file, int width, int height);

}  // namespace artwork_test
