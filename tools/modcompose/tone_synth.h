// Additive synthesis of pitched sounds. Every voice completes a whole number of cycles within the loop,
// so a sustained sound loops without a seam once its envelope and filter have settled.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "waveform.h"

namespace modcompose {

enum class Wave { kSine, kTriangle, kSquare, kPulse, kSaw };

Wave WaveNamed(const std::string& name);
inline const std::vector<std::string> kWaveNames = {"sine", "triangle", "square", "pulse", "saw"};

struct ToneVoice {
    double cyclesPerLoop = 1;  // fundamental cycles within the loop length
    double gain = 1;
    double phase = 0;  // radians
};

struct ToneShape {
    Wave wave = Wave::kSaw;
    double rate = 8363;  // samples per second the sound is rendered for
    double attack = 0.005;
    double decay = 0.3;         // seconds from full level down to the sustain level
    double sustain = 0.5;       // 0 = the sound dies away and plays once
    double brightStart = 4000;  // low-pass corner in Hz at the start
    double brightEnd = 4000;    // and once the sweep is over
    double sweep = 0.2;         // seconds of the corner's fall
};

// Renders the voices; loopLength is in samples. A sustained sound ends with one loop of
// loopLength samples; a sound with sustain 0 plays once, to silence.
Waveform RenderTone(const std::vector<ToneVoice>& voices, size_t loopLength, const ToneShape& shape);

}  // namespace modcompose
