// The two BIOS video modes the program sets.
#pragma once
#include <cstdint>

namespace pc {

constexpr uint8_t kVideoMode13h = 0x13;   // 320 x 200, 256 colours
constexpr uint8_t kVideoModeText = 0x03;  // 80 x 25 colour text

}  // namespace pc
