// How long the loaded song plays before it comes round again.
#pragma once

// Seconds from the first row to the row tick that reads a row the song has read before in the same
// place (the end of the song, a jump back, or a break into a row already played). Runs the player's
// own ticks on its records without the card, counted in timer interrupts, and puts the records back.
// Call after StartPlayback and before the first timer interrupt.
double SongSeconds();
