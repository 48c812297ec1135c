// Channel 0 of the 8254, which paces the timer interrupt (vector 8).
#pragma once
#include <cstdint>

constexpr uint16_t kPlaybackTimerDivisor = 1209;  // about 986.92 interrupts a second
constexpr uint16_t kSystemTimerDivisor = 0;       // 65536: the system's 18.2 Hz

// Mode 3, low byte then high byte.
void SetTimerDivisor(uint16_t divisor);
