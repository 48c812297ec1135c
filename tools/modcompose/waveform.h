// A synthesized sound before it becomes 8-bit sample data.
#pragma once
#include <cstddef>
#include <vector>

namespace modcompose {

struct Waveform {
    std::vector<double> samples;  // one value per sample byte, any scale
    size_t loopStart = 0;         // in samples
    size_t loopLength = 0;        // 0 = the sound plays once
};

}  // namespace modcompose
