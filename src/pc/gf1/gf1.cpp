#include "pc/gf1/gf1.h"

#include <algorithm>

namespace pc {

Gf1::Gf1(uint16_t basePort) : basePort_(basePort) {}

void Gf1::render(int16_t* stereo, size_t frames) { std::fill(stereo, stereo + frames * 2, int16_t{0}); }

uint8_t Gf1::in8(uint16_t) { return 0xFF; }
void Gf1::out8(uint16_t, uint8_t) {}
uint16_t Gf1::in16(uint16_t) { return 0xFFFF; }
void Gf1::out16(uint16_t, uint16_t) {}

}  // namespace pc
