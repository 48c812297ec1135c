// Turning the VGA's displayed image into colour: 6-bit DAC values widened to 8 bits by bit
// replication, and a 4:3 picture for screenshots.
#pragma once
#include <cstdint>
#include <vector>

#include "pc/vga/vga_scanout.h"

namespace host {

inline uint8_t WidenDac(uint8_t value) {
    return static_cast<uint8_t>((value & 0x3F) << 2 | (value & 0x3F) >> 4);
}

// One 32-bit pixel per image pixel, 0xAARRGGBB.
void ConvertToArgb(const pc::DisplayImage& image, std::vector<uint32_t>& pixels);
// One 32-bit pixel per image pixel, 0xAABBGGRR: the bytes red, green, blue, alpha in memory on a
// little-endian machine, as a browser's canvas takes them.
void ConvertToRgba(const pc::DisplayImage& image, std::vector<uint32_t>& pixels);

struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

// Twice the image's width and a 4:3 height; rows and columns are picked, not blended.
RgbPicture MakeScreenshot(const pc::DisplayImage& image);

}  // namespace host
