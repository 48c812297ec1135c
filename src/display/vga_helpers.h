// The small operations through which the program touches the VGA: retrace and scanline waits, the
// start address, the split screen, the black palette, clearing video memory and the intro mode.
#pragma once
#include <cstdint>

void WaitRetrace();
void WaitScanlines(uint16_t count);
void SetStartAddress(uint16_t address);
void SetLineCompare(uint16_t line);
void BlackPalette();
void ClearVideoMemory();
void SetIntroMode();

// Register ports at their colour I/O addresses.
constexpr uint16_t kSequencerIndex = 0x3C4;
constexpr uint16_t kGraphicsIndex = 0x3CE;
constexpr uint16_t kCrtcIndex = 0x3D4;
constexpr uint16_t kCrtcData = 0x3D5;
constexpr uint16_t kInputStatus1 = 0x3DA;
constexpr uint16_t kDacWriteIndex = 0x3C8;
constexpr uint16_t kDacData = 0x3C9;
constexpr uint8_t kMapMaskRegister = 0x02;

// One 16-bit output: the index in the low byte, the value in the high byte.
inline uint16_t IndexedValue(uint8_t index, uint8_t value) {
    return static_cast<uint16_t>(value << 8 | index);
}
