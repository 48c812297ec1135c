// The timer interrupt's work: ticks from the phase accumulator, rows read from the pattern on the
// first tick of each row, the continuing effects on the others, and the two output phases.
#pragma once

void TimerHandler();
void RowTick();
void EffectTick();
