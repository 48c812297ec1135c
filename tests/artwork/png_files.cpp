/*
 * Reads and writes palette PNGs through libpng's simplified API. Pixels are kept as one index byte
 * each and the palette as RGB triples, so the palette holds 3 bytes per entry. WriteRgbImage
 * writes an all-black true-colour image of the given size.
 */
#include "png_files.h"

#include <gtest/gtest.h>
#include <png.h>

namespace artwork_test {

PaletteImage ReadPaletteImage(const std::string& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    PaletteImage image;
    // A file that cannot be opened, or has no colour map, records a test failure and yields an
    // empty image.
    if (!png_image_begin_read_from_file(&png, file.c_str()) || !(png.format & PNG_FORMAT_FLAG_COLORMAP)) {
        ADD_FAILURE() << file << " is not a palette PNG";
        png_image_free(&png);
        return image;
    }
    // Asks for index pixels with an RGB colour map, matching PaletteImage's layout.
    png.format = PNG_FORMAT_RGB_COLORMAP;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    // The buffer is sized for the largest colour map first, then trimmed below to the entries
    // actually read.
    image.palette.resize(PNG_IMAGE_COLORMAP_SIZE(png));
    EXPECT_TRUE(png_image_finish_read(&png, nullptr, image.pixels.data(), 0, image.palette.data())) << file;
    image.palette.resize(3 * png.colormap_entries);
    return image;
}

void WritePaletteImage(const std::string& file, const PaletteImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB_COLORMAP;
    // The entry count is taken from the palette length, 3 bytes per entry.
    png.colormap_entries = static_cast<png_uint_32>(image.palette.size() / 3);
    ASSERT_TRUE(png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, image.palette.data()))
        << file;
}

void WriteRgbImage(const std::string& file, int width, int height) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGB;
    const std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3, 0);
    ASSERT_TRUE(png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr)) << file;
}

}  // namespace artwork_test
