// Turns a synthesized sound into a module sample: 8-bit signed bytes, loop points in bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "song.h"
#include "waveform.h"

namespace modcompose {

// Longest sample the player's 16-bit byte counts can hold.
inline constexpr size_t kMaxSampleBytes = 65534;

struct SampleData {
    std::string name;
    int volume = 64;
    std::vector<int8_t> bytes;  // even length
    size_t loopStart = 0;       // bytes, even
    size_t loopLength = 0;      // bytes, even; 0 = plays once
};

// Scales the sound to full 8-bit range. A looping sound gets the loop's first two bytes once more
// after its end, because the card interpolates towards the byte that follows the loop end. A sound
// that plays once ends on a zero byte: the card keeps sounding the byte where a voice stopped.
// Throws std::invalid_argument when the result is longer than kMaxSampleBytes.
SampleData ToSampleData(const Waveform& waveform);

// Synthesizes the sample a song source describes; throws SongError at the sample's line.
SampleData SynthesizeSample(const SampleSpec& spec);

}  // namespace modcompose
