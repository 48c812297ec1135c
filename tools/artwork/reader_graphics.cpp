/*
 * Validates the reader's 360-pixel-wide title strip and logo, and stores each picture as four
 * planes, the header's before the logo's. The result is 360 * 25 + 360 * 46 = 25560 bytes.
 */
#include "artwork/reader_graphics.h"

#include "artwork/image_checks.h"
#include "artwork/indexed_image.h"

namespace artwork {

namespace {

// Plane p holds the pixels whose x mod 4 is p, row by row, one plane after the other.
void AppendPlanes(const IndexedImage& image, std::vector<uint8_t>& out) {
    for (int plane = 0; plane < 4; ++plane) {
        for (int y = 0; y < image.height; ++y) {
            // 360 is a multiple of 4, so every plane row holds 90 pixels; plane 1 of a row takes x
            // = 1, 5, ..., 357.
            for (int x = plane; x < image.width; x += 4) out.push_back(image.at(x, y));
        }
    }
}

IndexedImage ReadReaderPicture(const std::filesystem::path& file, int height) {
    IndexedImage image = ReadIndexedPng(file);
    RequireSize(file, image, kReaderPictureWidth, height);
    RequireColoursUpTo(file, image, kHighestReaderColour);
    return image;
}

}  // namespace

std::vector<uint8_t> ConvertReaderGraphics(const std::filesystem::path& headerFile,
                                           const std::filesystem::path& logoFile) {
    const IndexedImage header = ReadReaderPicture(headerFile, kWindowHeaderHeight);
    // Only the first 320 columns of the header's last row must be colour 0; columns 320..359 may
    // hold any allowed colour.
    RequireBlank(headerFile, header, 0, kWindowHeaderHeight - 1, kTextWidth, 1,
                 "the last row is the text background across the text width");
    const IndexedImage logo = ReadReaderPicture(logoFile, kLogoHeight);
    RequireBlank(logoFile, logo, 0, kLogoHeight - 1, kReaderPictureWidth, 1, "the last row is never shown");
    std::vector<uint8_t> bytes;
    AppendPlanes(header, bytes);
    AppendPlanes(logo, bytes);
    return bytes;
}

}  // namespace artwork
