// A picture as the bytes of an 8-bit RGB PNG file.
#pragma once
#include <cstdint>
#include <vector>

#include "host/picture.h"

namespace host {

// Empty when libpng could not encode it.
std::vector<uint8_t> EncodePng(const RgbPicture& picture);

}  // namespace host
