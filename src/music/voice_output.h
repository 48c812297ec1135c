// The two output phases the timer handler runs after each tick: fade out the voices about to be
// moved, then program every voice from its channel record.
#pragma once
#include <cstdint>

// The card volume of a channel volume 0..63 at the current master volume.
uint16_t CardVolume(uint16_t volume);

void RampDownVoices();
void UpdateVoices();
