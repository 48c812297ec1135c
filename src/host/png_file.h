// Writing a picture as an 8-bit RGB PNG file.
#pragma once
#include <filesystem>

#include "host/picture.h"

namespace host {

bool WritePng(const std::filesystem::path& file, const RgbPicture& picture);

}  // namespace host
