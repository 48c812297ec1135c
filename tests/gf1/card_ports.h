// Drives the GF1 through its ports as a program does: a bare pc::Gf1 or the machine's port bus.
// Register numbers and port offsets are written out as the card documents them.
#pragma once
#include <cstdint>
#include <vector>

#include "pc/gf1/gf1.h"

namespace gf1_test {

template <class Ports>
class CardPorts {
  public:
    CardPorts(Ports& ports, uint16_t base) : ports_(ports), base_(base) {}

    void mixControl(uint8_t value) { ports_.out8(base_, value); }
    void selectVoice(uint8_t voice) { ports_.out8(base_ + 0x102, voice); }
    void write8(uint8_t reg, uint8_t value) {
        ports_.out8(base_ + 0x103, reg);
        ports_.out8(base_ + 0x105, value);
    }
    void write16(uint8_t reg, uint16_t value) {
        ports_.out8(base_ + 0x103, reg);
        ports_.out16(base_ + 0x104, value);
    }
    uint8_t read8(uint8_t reg) {
        ports_.out8(base_ + 0x103, reg);
        return ports_.in8(base_ + 0x105);
    }
    uint16_t read16(uint8_t reg) {
        ports_.out8(base_ + 0x103, reg);
        return ports_.in16(base_ + 0x104);
    }

    void pokeDram(uint32_t address, uint8_t value) {
        write16(0x43, static_cast<uint16_t>(address));
        write8(0x44, static_cast<uint8_t>(address >> 16));
        ports_.out8(base_ + 0x107, value);
    }
    uint8_t peekDram(uint32_t address) {
        write16(0x43, static_cast<uint16_t>(address));
        write8(0x44, static_cast<uint8_t>(address >> 16));
        return ports_.in8(base_ + 0x107);
    }
    void pokeDram(uint32_t address, const std::vector<int8_t>& bytes) {
        for (size_t i = 0; i < bytes.size(); ++i) pokeDram(address + static_cast<uint32_t>(i), bytes[i]);
    }

    // Out of reset with the DAC on, 20 active voices and line out on.
    void startCard() {
        write8(0x4C, 0x00);
        write8(0x4C, 0x01);
        write8(0x0E, 0xD3);
        write8(0x4C, 0x07);
        mixControl(0x01);
    }

    // A byte address with a 9-bit fraction into a high/low register pair (02h, 04h or 0Ah).
    void setAddress(uint8_t highReg, uint32_t address, uint16_t fraction = 0) {
        write16(highReg, static_cast<uint16_t>((address >> 7) & 0x1FFF));
        write16(static_cast<uint8_t>(highReg + 1), static_cast<uint16_t>((address & 0x7F) << 9 | fraction));
    }

    // The selected voice plays [start, end) from `position`, looping back to `loopStart` when
    // `mode` is 08h, at full volume and the given pan.
    void play(uint32_t position, uint32_t loopStart, uint32_t end, uint16_t frequency, uint8_t mode,
              uint8_t pan = 0) {
        write8(0x00, 0x03);
        setAddress(0x0A, position);
        setAddress(0x02, loopStart);
        setAddress(0x04, end);
        write16(0x01, frequency);
        write16(0x09, 0xFFF0);
        write8(0x0C, pan);
        write8(0x0D, 0x03);
        write8(0x00, mode);
    }

  private:
    Ports& ports_;
    uint16_t base_;
};

struct Frames {
    std::vector<int16_t> stereo;
    int16_t left(size_t frame) const { return stereo[2 * frame]; }
    int16_t right(size_t frame) const { return stereo[2 * frame + 1]; }
    size_t size() const { return stereo.size() / 2; }
};

inline Frames Render(pc::Gf1& card, size_t frames) {
    Frames out;
    out.stereo.resize(frames * 2);
    card.render(out.stereo.data(), frames);
    return out;
}

}  // namespace gf1_test
