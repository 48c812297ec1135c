// The small operations through which the program touches the VGA: retrace and scanline waits, the
// start address, the split screen, the black palette, clearing video memory, the intro mode and the
// planes that writes reach.
#pragma once
#include <cstdint>

#include "pc/vga/vga_ports.h"

void WaitRetrace();
void WaitScanlines(uint16_t count);
void SetStartAddress(uint16_t address);
void SetLineCompare(uint16_t line);
void BlackPalette();
void ClearVideoMemory();
void SetIntroMode();
// Sequencer map mask: bit p lets CPU writes reach plane p.
void SetMapMask(uint8_t planes);
// `count` bytes to video offsets `destination` onward, in the planes the map mask selects.
void CopyToVideo(const uint8_t* source, uint16_t destination, uint16_t count);

// One 16-bit output to an index port: the index in the low byte, the value in the high byte, which
// the port after it receives.
inline uint16_t IndexedValue(uint8_t index, uint8_t value) {
    return static_cast<uint16_t>(value << 8 | index);
}
// Writes one register of the bank behind `indexPort` with a single 16-bit output.
void WriteIndexed(uint16_t indexPort, uint8_t index, uint8_t value);
