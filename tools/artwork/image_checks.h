// Checks shared by the picture converters; each throws InputError naming the file.
#pragma once
#include <filesystem>

#include "artwork/indexed_image.h"

namespace artwork {

void RequireSize(const std::filesystem::path& file, const IndexedImage& image, int width, int height);
void RequireColoursUpTo(const std::filesystem::path& file, const IndexedImage& image, int highest);
// Every pixel of the rectangle (x, y, width, height) is colour 0; `what` says why in the message.
void RequireBlank(const std::filesystem::path& file, const IndexedImage& image, int x, int y, int width,
                  int height, const std::string& what);

}  // namespace artwork
