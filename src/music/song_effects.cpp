// Effects on the song: position jump, pattern break, speed and tempo.
#include "music/effect_handlers.h"
#include "music/effects.h"

namespace {

constexpr uint16_t kLastRow = 63;
constexpr uint8_t kHighestBreakParameter = 0x63;
constexpr uint8_t kFirstTempo = 32;

}  // namespace

void PositionJumpRow(ChannelState& channel) {
    PlayerState.row = kLastRow;
    PlayerState.orderPosition =
        static_cast<uint16_t>((PlayerState.orderPosition & 0xFF00) | channel.effectParam);
}

// The parameter reads as two decimal digits (digits above 9 at their value). Rows past the last
// (from 5E and 5F) start the next pattern at its last row.
void PatternBreakRow(ChannelState& channel) {
    PlayerState.row = kLastRow;
    const uint8_t digits =
        channel.effectParam > kHighestBreakParameter ? kHighestBreakParameter : channel.effectParam;
    const uint16_t breakRow = static_cast<uint16_t>(10 * (digits >> 4) + (digits & 0x0F));
    PlayerState.breakRow = breakRow > kLastRow ? kLastRow : breakRow;
}

void SetSpeedRow(ChannelState& channel) {
    const uint8_t value = channel.effectParam;
    if (value == 0) return;
    if (value < kFirstTempo) {
        PlayerState.speed = value;
        PlayerState.tickCountdown = value;
        return;
    }
    PlayerState.tickIncrement = TickIncrementForRate(static_cast<uint16_t>(2 * value / 5));
}

// Two 16-bit long-division steps, which give floor(N * 2^32 / 1000) exactly.
uint32_t TickIncrementForRate(uint16_t ticksPerSecond) {
    const uint32_t scaled = static_cast<uint32_t>(ticksPerSecond) << 16;
    const uint32_t high = scaled / 1000;
    const uint32_t low = (scaled % 1000 << 16) / 1000;
    return high << 16 | low;
}
