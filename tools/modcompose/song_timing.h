// How long a song plays before it loops, by this player's timing: ticks come from a 1193182 / 1209 Hz
// timer through a phase accumulator, speed Fxx (1..31) sets ticks per row, tempo Fxx (32..255) sets
// floor(2 x xx / 5) nominal ticks per second; breaks and jumps choose the next row.
#pragma once

#include "song.h"

namespace modcompose {

// Seconds from the first row until the song reaches a row it has already played.
double PlaySeconds(const Song& song);

}  // namespace modcompose
