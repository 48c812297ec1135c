#include "pc/pit.h"

namespace pc {

int64_t Pit::nextExpiry() const {
    const unsigned __int128 ticks = static_cast<unsigned __int128>(expiries_ + 1) * divisor_;
    return origin_ + static_cast<int64_t>(ticks * 1000000000u / kInputHz);
}

void Pit::loadDivisor(uint32_t divisor) {
    divisor_ = divisor == 0 ? 65536 : divisor;
    origin_ = now_;
    expiries_ = 0;
}

uint8_t Pit::in8(uint16_t port) {
    if (port != kChannel0Port) return 0xFF;
    // The count falls from the divisor to 0 once per period.
    const double periodNs = divisor_ * 1e9 / kInputHz;
    const double left = static_cast<double>(nextExpiry() - now_);
    const auto count = static_cast<uint32_t>(left / periodNs * divisor_);
    const bool high = readHigh_;
    readHigh_ = !readHigh_;
    return static_cast<uint8_t>(high ? count >> 8 : count);
}

void Pit::out8(uint16_t port, uint8_t value) {
    if (port == kControlPort) {
        if ((value >> 6) == 0) {  // channel 0; every access mode is taken as low byte then high byte
            expectHigh_ = false;
            readHigh_ = false;
        }
        return;
    }
    if (port != kChannel0Port) return;
    if (!expectHigh_) {
        pendingLow_ = value;
        expectHigh_ = true;
        return;
    }
    expectHigh_ = false;
    loadDivisor(static_cast<uint32_t>(value) << 8 | pendingLow_);
}

}  // namespace pc
