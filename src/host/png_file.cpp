/*
 * Encodes an RGB picture as PNG bytes in memory with libpng's simplified API: it asks for the size
 * first, then writes into a buffer of that size.
 */
#include "host/png_file.h"

#include <png.h>

namespace host {

std::vector<uint8_t> EncodePng(const RgbPicture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    std::vector<uint8_t> png;
    if (png_image_write_get_memory_size(image, size, 0, picture.rgb.data(), 0, nullptr)) {
        png.resize(size);
        const bool written =
            png_image_write_to_memory(&image, png.data(), &size, 0, picture.rgb.data(), 0, nullptr);
        // A failed write leaves the vector empty, which callers treat as the failure.
        png.resize(written ? size : 0);
    }
    png_image_free(&image);
    return png;
}

}  // namespace host
