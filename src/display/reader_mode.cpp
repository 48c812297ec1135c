/*
 * Switches the VGA into the reader mode and tracks where the scroll window starts. SetReaderMode
 * starts from BIOS mode 13h, lifts the CRTC write protection, plays the ReaderModeTable's 25
 * (port, value) entries and clears video memory. WindowRowOffset turns a window row into a video
 * offset from the shared RingTop, which SetWindowStart then hands to the CRTC.
 */
#include "display/reader_mode.h"

#include "data/reader_mode_table.h"
#include "display/vga_helpers.h"
#include "pc/platform.h"

uint16_t RingTop = 0;
uint16_t TextPos = 0;

namespace vga = pc::vga;

namespace {

uint16_t TableWord(size_t offset) {
    // Little-endian: the byte at offset is the low half.
    return static_cast<uint16_t>(ReaderModeTable[offset] | ReaderModeTable[offset + 1] << 8);
}

void UnprotectCrtc() {
    // Clears the protect bit in the Vertical Retrace End register so that the table's writes to
    // CRTC registers 0..7 take effect; this has to happen before the table loop.
    pc::outb(vga::kCrtcIndexPort, vga::kVerticalRetraceEnd);
    const uint8_t value = pc::inb(vga::kCrtcDataPort);
    pc::outb(vga::kCrtcDataPort, static_cast<uint8_t>(value & ~vga::kProtectRegisters0To7));
}

void WriteModeRegister(uint16_t port, uint16_t value) {
    const auto index = static_cast<uint8_t>(value);
    const auto data = static_cast<uint8_t>(value >> 8);
    if (port == vga::kMiscOutputWritePort) {
        pc::outb(port, data);
    } else if (port == vga::kAttributePort) {
        pc::inb(vga::kInputStatus1Port);  // the controller's flip-flop back to "index"
        // The palette address source bit goes out with the index so that the attribute controller
        // keeps the display on after the write.
        pc::outb(port, index | vga::kPaletteAddressSource);
        pc::outb(port, data);
    } else {
        // Every other port takes the index and the data in one 16-bit output.
        pc::outw(port, value);
    }
}

}  // namespace

void SetReaderMode() {
    pc::BiosSetVideoMode(pc::kVideoMode13h);
    UnprotectCrtc();
    for (size_t entry = 0; entry < kReaderModeEntries; ++entry) {
        const size_t offset = entry * kReaderModeEntryBytes;
        WriteModeRegister(TableWord(offset), TableWord(offset + 2));
    }
    ClearVideoMemory();
}

uint16_t WindowRowOffset(uint16_t r) {
    return WindowRowOffset(r, RingTop);
}

uint16_t WindowRowOffset(uint16_t r, uint16_t ringTop) {
    // For example, ringTop 10 and r 3 give 5760 + 90 × 13 = 6930. Sums of 210 or more land in the
    // second ring copy that follows the first.
    return static_cast<uint16_t>(kRingOffset + kRowBytes * static_cast<uint16_t>(ringTop + r));
}

void SetWindowStart() {
    SetStartAddress(WindowRowOffset(0));
}

void ResetReaderMode() {
    RingTop = TextPos = 0;
}
