// A stand-in for the UltraSound that only remembers what the player writes: the register writes by
// voice (the DRAM address registers only through the bytes they place), the DRAM bytes, and reads of the play
// position answered from what a test sets.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "pc/port_bus.h"

namespace music_test {

struct RegisterWrite {
    uint8_t voice;
    uint8_t reg;
    uint16_t value;  // an 8-bit write or the high byte of a word for 8-bit registers
};

class FakeCard : public pc::PortDevice {
  public:
    static constexpr uint16_t kBase = 0x220;
    static constexpr uint32_t kDramBytes = 1u << 20;

    FakeCard();

    std::vector<RegisterWrite> writes;
    std::vector<uint8_t> dram;
    uint32_t dramWrites = 0;
    std::vector<uint8_t> mixControl;                     // values written to base+0
    std::array<std::array<uint16_t, 2>, 32> position{};  // what 8Ah and 8Bh read, by voice

    // The writes to one voice's register, in order.
    std::vector<uint16_t> writesTo(uint8_t voice, uint8_t reg) const;
    void clearLog() { writes.clear(); }

    uint8_t in8(uint16_t port) override;
    void out8(uint16_t port, uint8_t value) override;
    uint16_t in16(uint16_t port) override;
    void out16(uint16_t port, uint16_t value) override;

  private:
    static bool IsWordRegister(uint8_t reg);
    void write(uint16_t value);
    uint16_t read() const;

    uint8_t voice_ = 0;
    uint8_t reg_ = 0;
    uint32_t dramAddress_ = 0;
};

}  // namespace music_test
