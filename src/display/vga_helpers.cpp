/*
 * Thin VGA operations over the platform's port and video-memory calls. Register writes go out as
 * one 16-bit output to an index port, with the value in the high byte. Single CRTC bits are
 * changed by reading the register and writing it back with only that bit altered. The waits poll
 * Input Status 1 and return on a clear-to-set edge of a status bit.
 */
#include "display/vga_helpers.h"

#include "pc/platform.h"

namespace vga = pc::vga;

namespace {

void ReplaceCrtcBit(uint8_t index, uint8_t mask, bool set) {
    // Select, read, then write back with only the mask bits changed; the CRTC index stays selected
    // between the read and the write.
    pc::outb(vga::kCrtcIndexPort, index);
    const uint8_t value = pc::inb(vga::kCrtcDataPort);
    pc::outb(vga::kCrtcDataPort, static_cast<uint8_t>(set ? (value | mask) : (value & ~mask)));
}

bool StatusBitSet(uint8_t bit) {
    return pc::inb(vga::kInputStatus1Port) & bit;
}

}  // namespace

void WriteIndexed(uint16_t indexPort, uint8_t index, uint8_t value) {
    pc::outw(indexPort, IndexedValue(index, value));
}

void WaitRetrace() {
    // First lets any retrace in progress finish, then waits for the next one to begin, so callers
    // continue at the start of a retrace.
    while (StatusBitSet(vga::kVerticalRetrace)) {
    }
    while (!StatusBitSet(vga::kVerticalRetrace)) {
    }
}

void WaitScanlines(uint16_t count) {
    // Each count waits for one clear-to-set edge of the display-disabled bit; a count of 0 returns
    // at once.
    for (uint16_t i = 0; i < count; ++i) {
        while (StatusBitSet(vga::kDisplayDisabled)) {
        }
        while (!StatusBitSet(vga::kDisplayDisabled)) {
        }
    }
}

void SetStartAddress(uint16_t address) {
    // Low byte first, then high: 6930 = 1B12h sends 12h, then 1Bh.
    WriteIndexed(vga::kCrtcIndexPort, vga::kStartAddressLow, static_cast<uint8_t>(address));
    WriteIndexed(vga::kCrtcIndexPort, vga::kStartAddressHigh, static_cast<uint8_t>(address >> 8));
}

void SetLineCompare(uint16_t line) {
    WriteIndexed(vga::kCrtcIndexPort, vga::kLineCompare, static_cast<uint8_t>(line));
    // The 10-bit line number is split three ways: bits 0..7 go to Line Compare, bit 8 to Overflow
    // and bit 9 to Maximum Scan Line. For 1DFh, that means DFh, with bit 8 set and bit 9 clear.
    ReplaceCrtcBit(vga::kOverflow, vga::kLineCompareBit8, line & 0x100);
    ReplaceCrtcBit(vga::kMaximumScanLine, vga::kLineCompareBit9, line & 0x200);
}

void BlackPalette() {
    pc::outb(vga::kDacWriteIndexPort, 0);
    // 768 bytes are 256 colours × 3 components, written from index 0 as the DAC index advances.
    for (int i = 0; i < 768; ++i) pc::outb(vga::kDacDataPort, 0);
}

void ClearVideoMemory() {
    SetMapMask(vga::kAllPlanes);
    // Zero at each of the 65536 addresses: every byte of all four planes.
    for (uint32_t offset = 0; offset < 0x10000; ++offset) pc::VideoWrite(static_cast<uint16_t>(offset), 0);
}

void SetMapMask(uint8_t planes) {
    WriteIndexed(vga::kSequencerIndexPort, vga::kMapMask, planes);
}

void CopyToVideo(const uint8_t* source, uint16_t destination, uint16_t count) {
    // The destination offset wraps at 65536.
    for (uint16_t i = 0; i < count; ++i) pc::VideoWrite(static_cast<uint16_t>(destination + i), source[i]);
}

void SetIntroMode() {
    pc::BiosSetVideoMode(pc::kVideoMode13h);
    // Chain-4 and odd/even off: writes reach the planes the map mask selects.
    WriteIndexed(vga::kSequencerIndexPort, vga::kMemoryMode, vga::kOddEvenOff | vga::kExtendedMemory);
    WriteIndexed(vga::kCrtcIndexPort, vga::kUnderlineLocation, 0x00);  // doubleword addressing off
    WriteIndexed(vga::kCrtcIndexPort, vga::kModeControl, 0xE3);        // byte addressing
}
