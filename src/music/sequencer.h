// The timer interrupt's work: ticks from the phase accumulator, rows read from the pattern on the
// first tick of each row, the continuing effects on the others, and the two output phases.
#pragma once

void TimerHandler();
// The handler's two steps that make ticks: the phase moves on (true on a carry, which is a tick),
// and the tick itself, a row tick or an effect tick. Neither touches the card.
bool AdvancePhase();
void RunTick();
void RowTick();
void EffectTick();
