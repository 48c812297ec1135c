// 8254 interval timer, channel 0: programmed through 43h and 40h (low byte, then high byte); a
// divisor of 0 counts 65536. Its input clock is 1193182 Hz; every expiry raises IRQ 0. The timer
// lives on the sound clock's time line, in nanoseconds.
#pragma once
#include <cstdint>

#include "pc/port_bus.h"

namespace pc {

class Pit : public PortDevice {
  public:
    static constexpr uint32_t kInputHz = 1193182;
    static constexpr uint16_t kChannel0Port = 0x40;
    static constexpr uint16_t kControlPort = 0x43;

    // `now` is the sound clock's current time, read when the divisor changes.
    explicit Pit(const int64_t& now) : now_(now) {}

    uint32_t divisor() const { return divisor_; }
    double rateHz() const { return static_cast<double>(kInputHz) / divisor_; }

    // Time of the next expiry after the ones already consumed.
    int64_t nextExpiry() const;
    void consumeExpiry() { ++expiries_; }

    uint8_t in8(uint16_t port) override;
    void out8(uint16_t port, uint8_t value) override;

  private:
    void loadDivisor(uint32_t divisor);

    const int64_t& now_;
    uint32_t divisor_ = 65536;
    int64_t origin_ = 0;
    uint64_t expiries_ = 0;
    uint8_t pendingLow_ = 0;
    bool expectHigh_ = false;
    bool readHigh_ = false;
};

}  // namespace pc
