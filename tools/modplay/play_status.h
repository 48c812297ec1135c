// The one-line status the player tool shows while it plays live.
#pragma once
#include <cstdint>
#include <string>

struct PlayStatus {
    unsigned order = 0;  // the order entry playing, from 0
    unsigned songLength = 0;
    unsigned pattern = 0;
    unsigned row = 0;  // the row last read, from 0
    unsigned speed = 0;
    unsigned tempo = 0;  // beats per minute: 2.5 x the nominal ticks per second
};

// The player's position, read with the timer interrupt held off.
PlayStatus ReadPlayStatus();
// "order 2/12  pattern 5  row 17  speed 6  tempo 125  0:12.3 / 2:45.0"
std::string StatusLine(const PlayStatus& status, double elapsedSeconds, double songSeconds);
