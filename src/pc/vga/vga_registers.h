// The VGA's register file at its colour I/O addresses, with the bit fields the display depends on.
#pragma once
#include <array>
#include <cstdint>

#include "pc/vga/vga_ports.h"

namespace pc {

// Holds the raw bytes as written, indexed by the vga:: register numbers; every accessor below
// masks or combines them on read, so bits a field does not use are kept but ignored.
struct VgaRegisters {
    uint8_t misc = 0;
    std::array<uint8_t, vga::kSequencerRegisters> sequencer{};
    std::array<uint8_t, vga::kCrtcRegisters> crtc{};
    std::array<uint8_t, vga::kGraphicsRegisters> graphics{};
    std::array<uint8_t, vga::kAttributeRegisters> attribute{};

    uint16_t startAddress() const {
        // Example: 0Ch = 12h and 0Dh = 34h give 1234h; the shift happens in int and the cast
        // brings the result back to 16 bits.
        return static_cast<uint16_t>(crtc[vga::kStartAddressHigh] << 8 | crtc[vga::kStartAddressLow]);
    }
    // Ten bits from three registers: bits 7..0 from 18h, bit 8 from overflow bit 4 and bit 9 from
    // maximum scan line bit 6. For example, 18h = FFh with both extra bits set gives 3FFh = 1023.
    uint16_t lineCompare() const {
        return tenBits(crtc[vga::kLineCompare], overflow(vga::kLineCompareBit8),
                       crtc[vga::kMaximumScanLine] & vga::kLineCompareBit9);
    }
    // Example: 06h = BFh with overflow bit 0 set and bit 5 clear gives 1BFh = 447.
    uint16_t verticalTotal() const {
        return tenBits(crtc[vga::kVerticalTotal], overflow(vga::kVerticalTotalBit8),
                       overflow(vga::kVerticalTotalBit9));
    }
    uint16_t verticalDisplayEnd() const {
        return tenBits(crtc[vga::kVerticalDisplayEnd], overflow(vga::kVerticalDisplayEndBit8),
                       overflow(vga::kVerticalDisplayEndBit9));
    }
    uint16_t verticalRetraceStart() const {
        return tenBits(crtc[vga::kVerticalRetraceStart], overflow(vga::kVerticalRetraceStartBit8),
                       overflow(vga::kVerticalRetraceStartBit9));
    }
    uint8_t mapMask() const { return sequencer[vga::kMapMask] & vga::kAllPlanes; }
    bool chain4() const { return sequencer[vga::kMemoryMode] & vga::kChain4; }
    bool oddEvenWrites() const { return !(sequencer[vga::kMemoryMode] & vga::kOddEvenOff); }
    uint8_t readMapSelect() const { return graphics[vga::kReadMapSelect] & 0x03; }
    bool shift256() const { return graphics[vga::kGraphicsMode] & vga::kShift256; }
    bool crtcProtected() const { return crtc[vga::kVerticalRetraceEnd] & vga::kProtectRegisters0To7; }
    bool eightDotCharacters() const { return sequencer[vga::kClockingMode] & vga::kEightDotCharacters; }
    uint8_t maximumScanLine() const { return crtc[vga::kMaximumScanLine] & vga::kScanLinesMinusOne; }
    bool doubleScan() const { return crtc[vga::kMaximumScanLine] & vga::kDoubleScan; }
    uint8_t presetRowScan() const { return crtc[vga::kPresetRowScan] & 0x1F; }
    bool byteMode() const { return crtc[vga::kModeControl] & vga::kByteAddressing; }
    bool wrapAtBit15() const { return crtc[vga::kModeControl] & vga::kAddressWrap; }
    bool doublewordMode() const { return crtc[vga::kUnderlineLocation] & vga::kDoublewordAddressing; }
    // The offset register counts in pairs of addresses: 28h gives 80 addresses per row. The
    // largest value, FFh, gives 510, which fits in 16 bits.
    uint16_t rowPitch() const { return static_cast<uint16_t>(crtc[vga::kOffset] * 2); }
    // The register holds the last displayed character clock, so 4Fh means 80 clocks.
    int characterClocks() const { return crtc[vga::kHorizontalDisplayEnd] + 1; }
    // The register holds the total minus five: 5Fh gives 100 character clocks per scanline.
    int totalCharacterClocks() const { return crtc[vga::kHorizontalTotal] + 5; }
    int clockSelect() const { return (misc >> vga::kClockSelectShift) & vga::kClockSelectBits; }
    // Only the low four bits of the end line are kept; VgaTiming resolves them against the retrace
    // start modulo 16.
    uint8_t verticalRetraceEnd() const { return crtc[vga::kVerticalRetraceEnd] & vga::kRetraceEndMask; }

  private:
    // Whether the overflow register has `bit` set, as 0 or 1.
    uint16_t overflow(uint8_t bit) const { return (crtc[vga::kOverflow] & bit) ? 1 : 0; }
    // An 8-bit register and its bits 8 and 9 held elsewhere.
    static uint16_t tenBits(uint8_t low, uint16_t bit8, uint16_t bit9) {
        // Example: low 8Fh with bit8 set and bit9 clear gives 18Fh = 399.
        return static_cast<uint16_t>(low | (bit8 ? 0x100 : 0) | (bit9 ? 0x200 : 0));
    }
};

}  // namespace pc
