// Video memory in the intro mode: two page areas of 120 lines with the picture's 80 lines between
// them, 80 plane bytes a line.
#pragma once
#include <cstdint>

#include "display/vga_helpers.h"
#include "pc/platform.h"

constexpr uint16_t kIntroLineBytes = 80;
constexpr uint16_t kUpperPageArea = 0;
constexpr uint16_t kPictureArea = 9600;
constexpr uint16_t kLowerPageArea = 16000;

// Sequencer map mask: bit p lets CPU writes reach plane p.
inline void SelectPlanes(uint8_t mask) {
    pc::outw(kSequencerIndex, IndexedValue(kMapMaskRegister, mask));
}
