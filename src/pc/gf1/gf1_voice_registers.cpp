/*
 * Converts between the card's register values and one voice's fields. Addresses are 20.9 fixed
 * point in 29 bits, written and read as a high word (bits 28..16) and a low word (bits 15..0).
 * Control registers store bits 6..0 and keep the IRQ-pending bit in a separate flag, which reads
 * OR back in.
 */
#include "pc/gf1/gf1_voice.h"

namespace pc::gf1 {
namespace {

// Start and end keep a 4-bit fraction (low-word bits 8..5); the position keeps all 9 bits.
constexpr uint16_t kBoundaryLowMask = 0xFFE0;

// Takes 13 bits into address bits 28..16 and keeps the low word; writing FFFFh stores 1FFFh there.
void SetHigh(int64_t& address, uint16_t value) {
    address = (address & 0xFFFF) | int64_t{value & 0x1FFFu} << 16;
}
void SetLow(int64_t& address, uint16_t value) {
    address = (address & ~int64_t{0xFFFF}) | value;
}
uint16_t High(int64_t address) {
    return static_cast<uint16_t>(address >> 16);
}
uint16_t Low(int64_t address) {
    return static_cast<uint16_t>(address);
}

// A control write keeps bits 6..0; it leaves an IRQ pending only when it sets bits 7 and 5 together.
bool PendingAfterWrite(uint16_t value) {
    return (value & (kIrqPending | kIrqEnable)) == (kIrqPending | kIrqEnable);
}

}  // namespace

void Voice::write(uint8_t reg, uint16_t value) {
    switch (reg) {
        case kVoiceControl:
            control_ = value & 0x7F;
            // Writing A0h leaves the wave IRQ pending; 80h alone, or any write without bit 7,
            // clears it.
            wavePending_ = PendingAfterWrite(value);
            break;
        case kFrequency:
            frequency_ = value;
            break;
        case kStartHigh:
            SetHigh(start_, value);
            break;
        case kStartLow:
            // Bits 4..0 are dropped, so writing 1234h to start low stores 1220h and reads back as
            // 1220h.
            SetLow(start_, value & kBoundaryLowMask);
            break;
        case kEndHigh:
            SetHigh(end_, value);
            break;
        case kEndLow:
            SetLow(end_, value & kBoundaryLowMask);
            break;
        case kRampRate:
            rampRate_ = static_cast<uint8_t>(value);
            // Restarts the countdown so the new rate's period applies at once; for example, rate
            // C5h gives 1 << (3 * 3) = 512 frames per ramp update.
            rampCountdown_ = rampPeriod();
            break;
        case kRampStart:
            rampStart_ = static_cast<uint8_t>(value);
            break;
        case kRampEnd:
            rampEnd_ = static_cast<uint8_t>(value);
            break;
        case kVolume:
            // Keeps the top 12 bits: FFF7h becomes volume FFFh and reads back as FFF0h.
            volume_ = value >> 4;
            break;
        case kPositionHigh:
            SetHigh(position_, value);
            break;
        case kPositionLow:
            SetLow(position_, value);
            break;
        case kPan:
            pan_ = value & 0x0F;
            break;
        case kVolumeControl:
            volumeControl_ = value & 0x7F;
            rampPending_ = PendingAfterWrite(value);
            // Same restart as a rate write, so a ramp started here gets its first update a full
            // period later.
            rampCountdown_ = rampPeriod();
            break;
        default:
            break;
    }
}

uint16_t Voice::read(uint8_t reg) const {
    switch (reg) {
        case kVoiceControl:
            return control_ | (wavePending_ ? kIrqPending : 0);
        case kFrequency:
            return frequency_;
        case kStartHigh:
            return High(start_);
        case kStartLow:
            return Low(start_);
        case kEndHigh:
            return High(end_);
        case kEndLow:
            return Low(end_);
        case kRampRate:
            return rampRate_;
        case kRampStart:
            return rampStart_;
        case kRampEnd:
            return rampEnd_;
        case kVolume:
            return static_cast<uint16_t>(volume_ << 4);
        case kPositionHigh:
            return High(position_);
        case kPositionLow:
            return Low(position_);
        case kPan:
            return pan_;
        case kVolumeControl:
            return volumeControl_ | (rampPending_ ? kIrqPending : 0);
        // Registers not handled here, including the global ones, read as 0.
        default:
            return 0;
    }
}

}  // namespace pc::gf1
