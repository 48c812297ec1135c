#include "display/vga_helpers.h"

#include "pc/platform.h"

namespace {

constexpr uint8_t kVerticalRetrace = 0x08;
constexpr uint8_t kDisplayDisabled = 0x01;

void ReplaceCrtcBit(uint8_t index, uint8_t mask, bool set) {
    pc::outb(kCrtcIndex, index);
    const uint8_t value = pc::inb(kCrtcData);
    pc::outb(kCrtcData, static_cast<uint8_t>(set ? (value | mask) : (value & ~mask)));
}

}  // namespace

void WaitRetrace() {
    while (pc::inb(kInputStatus1) & kVerticalRetrace) {
    }
    while (!(pc::inb(kInputStatus1) & kVerticalRetrace)) {
    }
}

void WaitScanlines(uint16_t count) {
    for (uint16_t i = 0; i < count; ++i) {
        while (pc::inb(kInputStatus1) & kDisplayDisabled) {
        }
        while (!(pc::inb(kInputStatus1) & kDisplayDisabled)) {
        }
    }
}

void SetStartAddress(uint16_t address) {
    pc::outw(kCrtcIndex, IndexedValue(0x0D, static_cast<uint8_t>(address)));
    pc::outw(kCrtcIndex, IndexedValue(0x0C, static_cast<uint8_t>(address >> 8)));
}

void SetLineCompare(uint16_t line) {
    pc::outw(kCrtcIndex, IndexedValue(0x18, static_cast<uint8_t>(line)));
    ReplaceCrtcBit(0x07, 0x10, line & 0x100);
    ReplaceCrtcBit(0x09, 0x40, line & 0x200);
}

void BlackPalette() {
    pc::outb(kDacWriteIndex, 0);
    for (int i = 0; i < 768; ++i) pc::outb(kDacData, 0);
}

void ClearVideoMemory() {
    SetMapMask(kAllPlanes);
    // Zero at each of the 65536 addresses: every byte of all four planes.
    for (uint32_t offset = 0; offset < 0x10000; ++offset) pc::VideoWrite(static_cast<uint16_t>(offset), 0);
}

void SetMapMask(uint8_t planes) {
    pc::outw(kSequencerIndex, IndexedValue(kMapMaskRegister, planes));
}

void CopyToVideo(const uint8_t* source, uint16_t destination, uint16_t count) {
    for (uint16_t i = 0; i < count; ++i) pc::VideoWrite(static_cast<uint16_t>(destination + i), source[i]);
}

void SetIntroMode() {
    pc::BiosSetVideoMode(pc::kVideoMode13h);
    pc::outw(kSequencerIndex, IndexedValue(0x04, 0x06));  // chain-4 and odd/even off
    pc::outw(kCrtcIndex, IndexedValue(0x14, 0x00));       // doubleword addressing off
    pc::outw(kCrtcIndex, IndexedValue(0x17, 0xE3));       // byte addressing
}
