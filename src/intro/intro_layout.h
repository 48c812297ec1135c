// Video memory in the intro mode: two page areas of 120 lines with the picture's 80 lines between
// them, 80 plane bytes a line.
#pragma once
#include <cstdint>

constexpr uint16_t kIntroLineBytes = 80;
constexpr uint16_t kUpperPageArea = 0;
constexpr uint16_t kPictureArea = 9600;
constexpr uint16_t kLowerPageArea = 16000;
