// Scan-out: the picture one frame of the VGA shows, as colour indices per scanline, built from the
// registers the way the CRT controller reads memory (start address, row pitch, byte, word or
// doubleword addressing, scanlines per row, line compare split) and passed through the PEL mask.
// 256-colour modes only; any other mode, or a disconnected attribute palette, shows black.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "pc/vga/vga.h"

namespace pc {

struct DisplayImage {
    int width = 0;   // pixels per scanline
    int height = 0;  // displayed scanlines
    std::vector<uint8_t> pixels;
    std::array<uint8_t, 768> dac{};  // 6-bit red, green, blue per colour index
    double refreshHz = 0;
    uint16_t startAddress = 0;
    uint16_t lineCompare = 0;
};

// Composes the frame shown with `startAddress`, from the memory, registers and DAC as they are now.
void ComposeFrame(const Vga& vga, uint16_t startAddress, DisplayImage& image);

}  // namespace pc
