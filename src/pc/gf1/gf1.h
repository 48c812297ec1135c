// Gravis UltraSound (GF1) at one base port 2X0h. Ports base+0 (mix control), base+6 (IRQ status),
// base+102h (voice select), base+103h (register select), base+104h/105h (data low/high) and
// base+107h (DRAM data).
#pragma once
#include <cstddef>
#include <cstdint>

#include "pc/port_bus.h"

namespace pc {

class Gf1 : public PortDevice {
public:
    static constexpr uint32_t kDramBytes = 1u << 20;
    static constexpr uint32_t kClockFramesPerSecondTimesVoices = 617400;

    explicit Gf1(uint16_t basePort);

    uint16_t basePort() const { return basePort_; }
    int activeVoices() const { return activeVoices_; }
    // Output frames per second: 617400 / active voices.
    double outputRate() const { return static_cast<double>(kClockFramesPerSecondTimesVoices) / activeVoices_; }

    // The next `frames` output frames, interleaved left and right.
    void render(int16_t* stereo, size_t frames);

    uint8_t in8(uint16_t port) override;
    void out8(uint16_t port, uint8_t value) override;
    uint16_t in16(uint16_t port) override;
    void out16(uint16_t port, uint16_t value) override;

private:
    uint16_t basePort_;
    int activeVoices_ = 14;
};

}  // namespace pc
