// The VGA's register file at its colour I/O addresses, with the bit fields the display depends on.
#pragma once
#include <array>
#include <cstdint>

namespace pc {

struct VgaRegisters {
    uint8_t misc = 0;
    std::array<uint8_t, 5> sequencer{};
    std::array<uint8_t, 0x19> crtc{};
    std::array<uint8_t, 9> graphics{};
    std::array<uint8_t, 0x15> attribute{};

    uint16_t startAddress() const { return static_cast<uint16_t>(crtc[0x0C] << 8 | crtc[0x0D]); }
    uint16_t lineCompare() const {
        return static_cast<uint16_t>(crtc[0x18] | (crtc[0x07] & 0x10) << 4 | (crtc[0x09] & 0x40) << 3);
    }
    uint16_t verticalTotal() const {
        return static_cast<uint16_t>(crtc[0x06] | (crtc[0x07] & 0x01) << 8 | (crtc[0x07] & 0x20) << 4);
    }
    uint16_t verticalDisplayEnd() const {
        return static_cast<uint16_t>(crtc[0x12] | (crtc[0x07] & 0x02) << 7 | (crtc[0x07] & 0x40) << 3);
    }
    uint16_t verticalRetraceStart() const {
        return static_cast<uint16_t>(crtc[0x10] | (crtc[0x07] & 0x04) << 6 | (crtc[0x07] & 0x80) << 2);
    }
    uint8_t mapMask() const { return sequencer[0x02] & 0x0F; }
    bool chain4() const { return sequencer[0x04] & 0x08; }
    bool oddEvenWrites() const { return !(sequencer[0x04] & 0x04); }
    uint8_t readMapSelect() const { return graphics[0x04] & 0x03; }
    bool shift256() const { return graphics[0x05] & 0x40; }
    bool crtcProtected() const { return crtc[0x11] & 0x80; }
    bool eightDotCharacters() const { return sequencer[0x01] & 0x01; }
    uint8_t maximumScanLine() const { return crtc[0x09] & 0x1F; }
    bool doubleScan() const { return crtc[0x09] & 0x80; }
    uint8_t presetRowScan() const { return crtc[0x08] & 0x1F; }
    bool byteMode() const { return crtc[0x17] & 0x40; }
    bool doublewordMode() const { return crtc[0x14] & 0x40; }
    uint16_t rowPitch() const { return static_cast<uint16_t>(crtc[0x13] * 2); }
};

}  // namespace pc
