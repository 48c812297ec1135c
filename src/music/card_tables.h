// The tables that turn player values into card values: period to frequency, volume to card volume.
#pragma once
#include <array>
#include <cstdint>

constexpr uint16_t kLowestFrequencyPeriod = 108;
constexpr uint16_t kHighestFrequencyPeriod = 908;

// Card frequency value by Amiga period; filled by InitCard for 108..908, 0 below.
extern std::array<uint16_t, kHighestFrequencyPeriod + 1> FrequencyTable;
// Card volume words (12 bits in bits 15..4) for volume index 0..63; entry 0 is the silent level.
extern const std::array<uint16_t, 64> VolumeTable;

void BuildFrequencyTable();
void ClearFrequencyTable();
