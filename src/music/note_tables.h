// The player's constant note tables: periods by finetune and note, the note of a period, and the
// vibrato's sine.
#pragma once
#include <array>
#include <cstdint>

constexpr int kNotesPerRow = 36;
constexpr int kFinetuneRows = 16;
constexpr uint16_t kHighestIndexedPeriod = 856;

// Row = finetune nibble (0..7 = 0..+7, 8..15 = -8..-1); entry n = period of note n (C of the lowest
// octave to B of the highest).
extern const std::array<std::array<uint16_t, kNotesPerRow>, kFinetuneRows> PeriodTable;
// For each period 0..856: the highest note whose finetune-0 period is not below it.
extern const std::array<uint8_t, kHighestIndexedPeriod + 1> NoteIndexTable;
extern const std::array<uint8_t, 32> VibratoSineTable;

// The note of a period; periods above the table's end count as its last entry.
inline uint8_t NoteOfPeriod(uint16_t period) {
    return NoteIndexTable[period < kHighestIndexedPeriod ? period : kHighestIndexedPeriod];
}
