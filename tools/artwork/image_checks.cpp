/*
 * Validation helpers for a decoded indexed picture: an exact size, a highest palette index, and a
 * rectangle that must be all colour 0. Each helper scans row by row and throws InputError naming
 * the file and, where pixels are checked, the first pixel that fails.
 */
#include "artwork/image_checks.h"

#include <string>

#include "artwork/input_error.h"

namespace artwork {

namespace {

// Formats a pixel position for messages: x 3, y 7 gives "(3, 7)".
std::string Position(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace

void RequireSize(const std::filesystem::path& file, const IndexedImage& image, int width, int height) {
    if (image.width != width || image.height != height) {
        throw InputError(file, "is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                                   " pixels, must be " + std::to_string(width) + " x " +
                                   std::to_string(height));
    }
}

void RequireColoursUpTo(const std::filesystem::path& file, const IndexedImage& image, int highest) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Rows are scanned top to bottom and left to right, so the message names the first
            // pixel in that order; with highest 12, a pixel of colour 13 fails.
            if (image.at(x, y) > highest) {
                throw InputError(file, "pixel " + Position(x, y) + " has colour " +
                                           std::to_string(image.at(x, y)) + ", only colours 0.." +
                                           std::to_string(highest) + " may be used");
            }
        }
    }
}

void RequireBlank(const std::filesystem::path& file, const IndexedImage& image, int x, int y, int width,
                  int height, const std::string& what) {
    // The scan starts at (x, y); a width or height of zero checks nothing.
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            if (image.at(column, row) != 0) {
                throw InputError(file, "pixel " + Position(column, row) + " must be colour 0 (" + what + ")");
            }
        }
    }
}

}  // namespace artwork
