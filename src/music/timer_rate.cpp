/*
 * Programs channel 0's reload value by writing the mode byte to the control port, then the
 * divisor's low byte and its high byte to the channel port, in that order.
 */
#include "music/timer_rate.h"

#include "pc/platform.h"

namespace {

constexpr uint16_t kTimerControlPort = 0x43;
constexpr uint16_t kTimerChannel0Port = 0x40;
constexpr uint8_t kChannel0LowHighMode3 = 0x36;

}  // namespace

void SetTimerDivisor(uint16_t divisor) {
    pc::outb(kTimerControlPort, kChannel0LowHighMode3);
    pc::outb(kTimerChannel0Port, static_cast<uint8_t>(divisor));
    pc::outb(kTimerChannel0Port, static_cast<uint8_t>(divisor >> 8));
}
