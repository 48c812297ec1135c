#include "host/picture.h"

#include <png.h>

#include <cstdio>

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
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, out);
        png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                     static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < picture.height; ++y) {
            png_write_row(png, &picture.rgb[static_cast<size_t>(y) * picture.width * 3]);
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0 && written;
}

}  // namespace host
