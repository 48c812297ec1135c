// Note names: tracker notes ("C-1" .. "B-3", the three octaves of the period table) and real pitches
// ("A3", "C#4", scientific pitch with A4 = 440 Hz) that instruments are tuned to.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace modcompose {

inline constexpr int kNoteCount = 36;

// The player's rate for a period: a sample plays at this many bytes per second.
inline constexpr double kPeriodClock = 3579364.0;

// Period of tracker note index 0..35 (finetune 0).
uint16_t NotePeriod(int noteIndex);

// "C-1" .. "B-3" (also "C#2") to a note index 0..35; nullopt for anything else.
std::optional<int> ParseTrackerNote(std::string_view text);

// "C2" .. "B6", "F#3": frequency in Hz; nullopt for anything else.
std::optional<double> ParsePitch(std::string_view text);

// Playback rate in bytes per second of a sample played at tracker note index n.
double NoteRate(int noteIndex);

}  // namespace modcompose
