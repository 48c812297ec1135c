// The small operations through which the program touches the VGA: retrace and scanline waits, the
// start address, the split screen, the black palette, clearing video memory, the intro mode and the
// planes that writes reach.
#pragma once
#include <cstdint>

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

// Register ports at their colour I/O addresses.
constexpr uint16_t kSequencerIndex = 0x3C4;
constexpr uint16_t kGraphicsIndex = 0x3CE;
constexpr uint16_t kCrtcIndex = 0x3D4;
constexpr uint16_t kCrtcData = 0x3D5;
constexpr uint16_t kInputStatus1 = 0x3DA;
constexpr uint16_t kDacWriteIndex = 0x3C8;
constexpr uint16_t kDacData = 0x3C9;
constexpr uint8_t kMapMaskRegister = 0x02;
constexpr uint8_t kAllPlanes = 0x0F;

// One 16-bit output: the index in the low byte, the value in the high byte.
inline uint16_t IndexedValue(uint8_t index, uint8_t value) {
    return static_cast<uint16_t>(value << 8 | index);
}
