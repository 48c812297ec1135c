/*
 * Renders pitched sounds by additive synthesis. PartialsOf expands each ToneVoice into sine
 * partials, using the chosen wave's harmonic amplitudes scaled by the voice's gain, and keeps only
 * partials below kHighestPartial of the render rate. RenderTone sums the partials for each sample.
 * Each partial is weighted by LowPass at a corner that moves from brightStart towards brightEnd
 * over the sweep, and the sum is scaled by the attack and decay envelope. A sustained sound gets
 * its loop after the settling body.
 */
#include "tone_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "envelope.h"

namespace modcompose {

namespace {

// Highest partial frequency kept, as a fraction of the render rate: below the Nyquist limit with room.
constexpr double kHighestPartial = 0.45;

double HarmonicAmplitude(Wave wave, int h) {
    switch (wave) {
        case Wave::kSine:
            return h == 1 ? 1.0 : 0.0;
        case Wave::kTriangle:
            // Triangle uses odd harmonics at 1/h² with alternating sign: h = 1 gives +1, h = 3
            // gives -1/9 and h = 5 gives +1/25.
            return h % 2 == 0 ? 0.0 : ((h / 2) % 2 == 0 ? 1.0 : -1.0) / (h * h);
        case Wave::kSquare:
            return h % 2 == 0 ? 0.0 : 1.0 / h;
        case Wave::kPulse:
            // A pulse a quarter of a period wide: for harmonics 4, 8, ... the sine of a multiple
            // of pi brings the amplitude close to zero.
            return std::sin(std::numbers::pi * h * 0.25) / h;
        case Wave::kSaw:
            return 1.0 / h;
    }
    return 0.0;
}

// Gain of a gentle two-pole low-pass at frequency f for corner fc.
double LowPass(double f, double fc) {
    const double ratio = f / fc;
    // At f = fc the gain is 1/sqrt(2), and at f = 2 fc it is about 0.24.
    return 1.0 / std::sqrt(1.0 + ratio * ratio * ratio * ratio);
}

struct Partial {
    double step;  // radians per sample
    double phase;
    double amplitude;
    double frequency;
};

std::vector<Partial> PartialsOf(const std::vector<ToneVoice>& voices, size_t loopLength,
                                const ToneShape& shape) {
    std::vector<Partial> partials;
    for (const ToneVoice& voice : voices) {
        // The fundamental in Hz follows from cycles per loop. One cycle in 64 samples at 8363
        // samples per second is about 130.67 Hz, and its harmonics below 0.45 * 8363 ≈ 3763 Hz run
        // up to h = 28.
        const double fundamental = voice.cyclesPerLoop * shape.rate / static_cast<double>(loopLength);
        for (int h = 1; h * fundamental < kHighestPartial * shape.rate; ++h) {
            const double amplitude = HarmonicAmplitude(shape.wave, h) * voice.gain;
            if (amplitude == 0.0) continue;
            // Multiplying the voice phase by h shifts every harmonic by the same amount of time.
            partials.push_back({2 * std::numbers::pi * h * fundamental / shape.rate, voice.phase * h,
                                amplitude, h * fundamental});
        }
    }
    return partials;
}

}  // namespace

Wave WaveNamed(const std::string& name) {
    const auto found = std::find(kWaveNames.begin(), kWaveNames.end(), name);
    // Returns the name's position in kWaveNames, which lists the waves in enum order.
    return static_cast<Wave>(found - kWaveNames.begin());
}

Waveform RenderTone(const std::vector<ToneVoice>& voices, size_t loopLength, const ToneShape& shape) {
    const bool sustained = shape.sustain > 0;
    // The body lasts until both the envelope and the filter sweep have settled. Attack 0.003,
    // decay 0.35 and sweep 0.25 at 8363 samples per second give ceil(2952.1) = 2953 samples,
    // rounded up to an even 2954.
    const double settle = std::max(shape.attack + shape.decay, shape.sweep);
    size_t bodyLength = static_cast<size_t>(std::ceil(settle * shape.rate));
    bodyLength += bodyLength % 2;
    const std::vector<Partial> partials = PartialsOf(voices, loopLength, shape);

    Waveform waveform;
    waveform.samples.resize(sustained ? bodyLength + loopLength : bodyLength);
    for (size_t n = 0; n < waveform.samples.size(); ++n) {
        const double t = static_cast<double>(n) / shape.rate;
        const double fallen = Fall(t - shape.attack, shape.decay);
        // With sustain 0 the level follows Fall to silence; otherwise it settles at the sustain
        // level.
        const double level = Rise(t, shape.attack) * (shape.sustain + (1 - shape.sustain) * fallen);
        const double corner = shape.brightEnd + (shape.brightStart - shape.brightEnd) * Fall(t, shape.sweep);
        double value = 0;
        for (const Partial& partial : partials) {
            value += partial.amplitude * LowPass(partial.frequency, corner) *
                     std::sin(partial.step * static_cast<double>(n) + partial.phase);
        }
        waveform.samples[n] = level * value;
    }
    if (sustained) {
        waveform.loopStart = bodyLength;
        waveform.loopLength = loopLength;
    }
    return waveform;
}

}  // namespace modcompose
