/*
 * Turns the VGA's palette-indexed image into colour, either as one 32-bit pixel per image pixel in
 * a chosen byte order, or as a double-width 4:3 RGB picture for screenshots. Each line can have
 * its own DAC palette, so both paths look up the palette line by line.
 */
#include "host/picture.h"

#include <cstddef>

namespace host {

namespace {

// `pack` makes one 32-bit pixel from 8-bit red, green and blue.
template <typename Pack>
void PackedColours(const pc::DacColours& dac, uint32_t (&colours)[256], Pack pack) {
    for (int i = 0; i < 256; ++i) {
        colours[i] = pack(WidenDac(dac[i * 3]), WidenDac(dac[i * 3 + 1]), WidenDac(dac[i * 3 + 2]));
    }
}

template <typename Pack>
void ConvertImage(const pc::DisplayImage& image, std::vector<uint32_t>& pixels, Pack pack) {
    uint32_t colours[256];
    const pc::DacColours* coloursOf = nullptr;
    pixels.resize(image.pixels.size());
    for (int line = 0; line < image.height; ++line) {
        const pc::DacColours& dac = image.dacOfLine(line);
        // The 256 packed colours are rebuilt only when this line's palette is a different object
        // from the previous line's, so lines that share a palette reuse the table.
        if (&dac != coloursOf) PackedColours(dac, colours, pack);
        coloursOf = &dac;
        const size_t first = static_cast<size_t>(line) * image.width;
        for (size_t i = first; i < first + image.width; ++i) pixels[i] = colours[image.pixels[i]];
    }
}

}  // namespace

void ConvertToArgb(const pc::DisplayImage& image, std::vector<uint32_t>& pixels) {
    ConvertImage(image, pixels,
                 [](uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | r << 16 | g << 8 | b; });
}

void ConvertToRgba(const pc::DisplayImage& image, std::vector<uint32_t>& pixels) {
    ConvertImage(image, pixels,
                 [](uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | b << 16 | g << 8 | r; });
}

RgbPicture MakeScreenshot(const pc::DisplayImage& image) {
    RgbPicture picture;
    picture.width = image.width * 2;
    // A 320-pixel image gives a picture 640 wide and 640 * 3 / 4 = 480 high, whatever the image's
    // height.
    picture.height = picture.width * 3 / 4;
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
    // An image with no lines still returns a picture of the computed size, left black by the
    // zero-filled resize.
    if (image.width == 0 || image.height == 0) return picture;
    for (int y = 0; y < picture.height; ++y) {
        const int line = y * image.height / picture.height;
        const pc::DacColours& dac = image.dacOfLine(line);
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t index = image.pixels[static_cast<size_t>(line) * image.width + x / 2];
            uint8_t* out = &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
            for (int c = 0; c < 3; ++c) out[c] = WidenDac(dac[index * 3 + c]);
        }
    }
    return picture;
}

}  // namespace host
