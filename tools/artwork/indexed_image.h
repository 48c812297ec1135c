// Indexed (palette) pictures and their PNG files: the pixels are palette indices, kept exactly.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace artwork {

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // row by row, one palette index per pixel
    std::vector<Rgb> palette;

    IndexedImage() = default;
    IndexedImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    uint8_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Throws InputError naming the file when it is missing, not a PNG or not a palette image.
IndexedImage ReadIndexedPng(const std::filesystem::path& file);
// Throws InputError naming the file when it cannot be written.
void WriteIndexedPng(const std::filesystem::path& file, const IndexedImage& image);

// 6-bit DAC components and the 8-bit ones of a PNG palette: widened by bit replication, so that
// narrowing gives back the DAC value exactly.
inline uint8_t WidenDacComponent(uint8_t value) {
    return static_cast<uint8_t>(value << 2 | value >> 4);
}
inline uint8_t NarrowToDacComponent(uint8_t value) {
    return static_cast<uint8_t>(value >> 2);
}

}  // namespace artwork
