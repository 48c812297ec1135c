#include "host/picture.h"

#include <png.h>

namespace host {

namespace {

void ArgbColours(const pc::DacColours& dac, uint32_t (&colours)[256]) {
    for (int i = 0; i < 256; ++i) {
        colours[i] = 0xFF000000u | WidenDac(dac[i * 3]) << 16 | WidenDac(dac[i * 3 + 1]) << 8 |
                     WidenDac(dac[i * 3 + 2]);
    }
}

}  // namespace

void ConvertToArgb(const pc::DisplayImage& image, std::vector<uint32_t>& pixels) {
    uint32_t colours[256];
    const pc::DacColours* coloursOf = nullptr;
    pixels.resize(image.pixels.size());
    for (int line = 0; line < image.height; ++line) {
        const pc::DacColours& dac = image.dacOfLine(line);
        if (&dac != coloursOf) ArgbColours(dac, colours);
        coloursOf = &dac;
        const size_t first = static_cast<size_t>(line) * image.width;
        for (size_t i = first; i < first + image.width; ++i) pixels[i] = colours[image.pixels[i]];
    }
}

RgbPicture MakeScreenshot(const pc::DisplayImage& image) {
    RgbPicture picture;
    picture.width = image.width * 2;
    picture.height = picture.width * 3 / 4;
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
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

bool WritePng(const std::filesystem::path& file, const RgbPicture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    const int written = png_image_write_to_file(&image, file.c_str(), 0, picture.rgb.data(), 0, nullptr);
    png_image_free(&image);
    return written != 0;
}

}  // namespace host
