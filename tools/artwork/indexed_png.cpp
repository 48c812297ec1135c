/*
 * Reads and writes palette PNGs through libpng's simplified png_image API. PngImage owns the
 * png_image struct, so it is freed on every path, including when InputError is thrown. Reading
 * keeps the pixel indices as stored and copies the colour map into the palette as RGB triples, and
 * writing does the reverse.
 */
#include <png.h>

#include <string>

#include "artwork/indexed_image.h"
#include "artwork/input_error.h"

namespace artwork {

namespace {

class PngImage {
  public:
    // The simplified API only works with a png_image whose version field is set to
    // PNG_IMAGE_VERSION before the first call.
    PngImage() { image_.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image_); }
    // A copy would free the same png_image a second time.
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    png_image* operator->() { return &image_; }
    png_image* get() { return &image_; }
    std::string message() const { return image_.message; }

  private:
    png_image image_{};
};

}  // namespace

IndexedImage ReadIndexedPng(const std::filesystem::path& file) {
    PngImage png;
    if (!png_image_begin_read_from_file(png.get(), file.c_str())) throw InputError(file, png.message());
    if (!(png->format & PNG_FORMAT_FLAG_COLORMAP)) throw InputError(file, "not a palette (indexed) PNG");
    // Asking for the RGB colour-map format makes libpng return three bytes per palette entry,
    // which the loop below reads as triples.
    png->format = PNG_FORMAT_RGB_COLORMAP;
    IndexedImage image(static_cast<int>(png->width), static_cast<int>(png->height));
    std::vector<uint8_t> colormap(PNG_IMAGE_COLORMAP_SIZE(*png.get()));
    // A row stride of 0 lets libpng derive the stride from the width and format: one byte per
    // pixel, which matches IndexedImage's row-by-row layout.
    if (!png_image_finish_read(png.get(), nullptr, image.pixels.data(), 0, colormap.data())) {
        throw InputError(file, png.message());
    }
    for (size_t i = 0; i < png->colormap_entries; ++i) {
        image.palette.push_back({colormap[3 * i], colormap[3 * i + 1], colormap[3 * i + 2]});
    }
    return image;
}

void WriteIndexedPng(const std::filesystem::path& file, const IndexedImage& image) {
    PngImage png;
    png->width = static_cast<png_uint_32>(image.width);
    png->height = static_cast<png_uint_32>(image.height);
    png->format = PNG_FORMAT_RGB_COLORMAP;
    png->colormap_entries = static_cast<png_uint_32>(image.palette.size());
    std::vector<uint8_t> colormap;
    for (const Rgb& entry : image.palette)
        colormap.insert(colormap.end(), {entry.red, entry.green, entry.blue});
    if (!png_image_write_to_file(png.get(), file.c_str(), 0, image.pixels.data(), 0, colormap.data())) {
        throw InputError(file, png.message());
    }
}

}  // namespace artwork
