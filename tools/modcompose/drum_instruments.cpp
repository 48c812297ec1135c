/*
 * Synthesizes the drum sounds, each through Render calling a per-sample function over a fixed
 * duration. Each drum reads its settings through Settings with defaults and ranges, and renders at
 * the playback rate of its 'at' tracker note. It shapes oscillators and seeded Noise with
 * StateVariableFilter and the Fall envelope. Fixed seeds make each render repeat exactly for the
 * same settings.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "envelope.h"
#include "instruments.h"
#include "noise_synth.h"
#include "note_text.h"

namespace modcompose {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The sample rate is the playback rate of the tracker note, so the drum sounds as rendered when
// played at that note.
double RateOf(Settings& settings, const std::string& fallbackNote) {
    return NoteRate(settings.Note("at", fallbackNote));
}

// A sound of `seconds` at `rate` samples per second, sampleAt(t) called once per sample in order.
template <typename SampleAt>
Waveform Render(double seconds, double rate, SampleAt sampleAt) {
    Waveform waveform;
    // The length rounds up: 0.5 s at 8000 samples per second gives 4000 samples, and 0.50001 s
    // gives 4001.
    waveform.samples.resize(static_cast<size_t>(std::ceil(seconds * rate)));
    for (size_t n = 0; n < waveform.samples.size(); ++n) {
        waveform.samples[n] = sampleAt(static_cast<double>(n) / rate);
    }
    return waveform;
}

// Six detuned square waves, the classic metallic source of drum-machine cymbals.
double MetalAt(double t) {
    constexpr std::array<double, 6> kFrequencies = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    double sum = 0;
    // Each term is a square wave, +1 in the first half of its cycle and -1 in the second. Dividing
    // the sum by six keeps the result in -1 .. 1.
    for (double f : kFrequencies) sum += std::fmod(t * f * 2.3, 1.0) < 0.5 ? 1.0 : -1.0;
    return sum / kFrequencies.size();
}

// Metal and noise through a high-pass: hats and cymbals differ in corner and decay.
Waveform Cymbal(Settings& settings, double defaultDecay, double defaultColor) {
    const double rate = RateOf(settings, "A-3");
    const double decay = settings.Number("decay", defaultDecay, 0.01, 3.0);
    const double color = settings.Number("color", defaultColor, 500, 14000);
    const double metal = settings.Number("metal", 0.4, 0.0, 1.0);
    Noise noise(0x5eed);
    StateVariableFilter highPass(rate, color, 0.8);
    return Render(decay, rate, [&](double t) {
        const double source = metal * MetalAt(t) + (1 - metal) * noise.Next();
        // color is the high-pass corner, so Hat (7000 Hz, 0.06 s) cuts more low content than Crash
        // (4500 Hz, 1.4 s).
        return highPass.Process(source).highPass * Fall(t, decay);
    });
}

}  // namespace

Waveform Kick(Settings& settings) {
    const double rate = RateOf(settings, "C-3");
    const double punch = settings.Number("punch", 180, 20, 2000);
    const double tone = settings.Number("tone", 48, 20, 1000);
    const double bend = settings.Number("bend", 0.05, 0.001, 1.0);
    const double decay = settings.Number("decay", 0.5, 0.02, 3.0);
    const double click = settings.Number("click", 0.3, 0.0, 1.0);
    const double drive = settings.Number("drive", 1.5, 0.1, 8.0);
    Noise noise(0xc11c);
    double phase = 0;
    return Render(decay, rate, [&](double t) {
        // Phase is accumulated per sample because the frequency glides from punch down to tone
        // over bend seconds. sin(2π f t) with a changing f would jump.
        phase += kTwoPi * (tone + (punch - tone) * Fall(t, bend)) / rate;
        // tanh saturates the body, and dividing by tanh(drive) scales a full-level sine back to a
        // peak of 1.
        const double body = std::tanh(drive * Fall(t, decay) * std::sin(phase)) / std::tanh(drive);
        return body + click * noise.Next() * Fall(t, 0.006);
    });
}

Waveform Snare(Settings& settings) {
    const double rate = RateOf(settings, "C-3");
    const double tone = settings.Number("tone", 185, 50, 1000);
    const double decay = settings.Number("decay", 0.22, 0.02, 2.0);
    const double snap = settings.Number("snap", 0.65, 0.0, 1.0);
    const double color = settings.Number("color", 3500, 300, 14000);
    Noise noise(0x5a4e);
    StateVariableFilter band(rate, color, 0.7);
    double phase = 0;
    return Render(decay, rate, [&](double t) {
        // The tone starts 50% higher and settles within 20 ms. The body fades in half the time of
        // the noise rattle.
        phase += kTwoPi * tone * (1 + 0.5 * Fall(t, 0.02)) / rate;
        const double body = std::sin(phase) * Fall(t, decay * 0.5);
        const double rattle = band.Process(noise.Next()).bandPass * 2 * Fall(t, decay);
        return (1 - snap) * body + snap * rattle;
    });
}

Waveform Clap(Settings& settings) {
    const double rate = RateOf(settings, "C-3");
    const double decay = settings.Number("decay", 0.2, 0.03, 2.0);
    const double color = settings.Number("color", 1200, 300, 8000);
    constexpr double kBurstGap = 0.011;
    constexpr int kBursts = 3;
    Noise noise(0xc1a9);
    StateVariableFilter band(rate, color, 1.6);
    return Render(decay + kBursts * kBurstGap, rate, [&](double t) {
        // Three bursts start at 0, 11 and 22 ms, each restarting its envelope through fmod. The
        // tail takes over at 33 ms at 0.8 level.
        const double burst = t < kBursts * kBurstGap ? Fall(std::fmod(t, kBurstGap), kBurstGap) : 0.0;
        const double tail = Fall(t - kBursts * kBurstGap, decay) * (t >= kBursts * kBurstGap ? 0.8 : 0.0);
        return band.Process(noise.Next()).bandPass * (burst + tail);
    });
}

Waveform Hat(Settings& settings) {
    return Cymbal(settings, 0.06, 7000);
}

Waveform Crash(Settings& settings) {
    return Cymbal(settings, 1.4, 4500);
}

Waveform Riser(Settings& settings) {
    const double rate = RateOf(settings, "C-3");
    const double length = settings.Number("length", 2.0, 0.1, 6.0);
    const double from = settings.Number("from", 300, 50, 14000);
    const double to = settings.Number("to", 5000, 50, 14000);
    Noise noise(0x7153);
    StateVariableFilter band(rate, from, 2.5);
    return Render(length, rate, [&](double t) {
        const double progress = t / length;
        // The corner moves exponentially: from 300 to 5000 Hz it passes about 1225 Hz halfway.
        band.SetCorner(from * std::pow(to / from, progress));
        // Level grows as the square of progress and fades to zero over the last 5% of the length.
        // Before that point, Fall's argument is not positive and gives 1.
        const double level = progress * progress * Fall(t - 0.95 * length, 0.05 * length);
        return band.Process(noise.Next()).bandPass * level;
    });
}

}  // namespace modcompose
