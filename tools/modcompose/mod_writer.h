// Lays a song and its samples out as a MOD file: header, patterns, sample data.
#pragma once
#include <cstdint>
#include <vector>

#include "sample_data.h"
#include "song.h"

namespace modcompose {

inline constexpr size_t kHeaderBytes = 1084;

// samples[i] fills slot i + 1; slots without bytes are written empty. Patterns shorter than
// 64 rows are filled up with empty rows.
std::vector<uint8_t> WriteModule(const Song& song, const std::vector<SampleData>& samples);

}  // namespace modcompose
