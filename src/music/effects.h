// The effects of a pattern cell: a handler for the row tick and one for the other ticks of the row,
// chosen by the effect number (and for effect E by the parameter's high nibble).
#pragma once
#include <cstdint>

#include "music/player_state.h"

void RowEffect(ChannelState& channel);
void TickEffect(ChannelState& channel);

// The timer's phase increment for a nominal number of ticks per second: floor(N * 2^32 / 1000).
uint32_t TickIncrementForRate(uint16_t ticksPerSecond);
