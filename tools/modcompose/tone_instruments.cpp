/*
 * Builds the pitched instruments Bass, Lead, Pluck and Pad as Waveforms. Each reads its Settings
 * by name, through CycleOf, ShapeOf and the Settings readers, with its own defaults and ranges. It
 * then lays out ToneVoices and passes them, with a loop length, to RenderTone. Bass and Pluck loop
 * a single cycle of the pitch, Lead loops a chorus over many cycles, and Pad loops a chord whose
 * length is given in seconds.
 */
#include <cmath>
#include <vector>

#include "instruments.h"
#include "noise_synth.h"
#include "note_text.h"
#include "tone_synth.h"

namespace modcompose {

namespace {

// Tracker note C-2 (period 428): the note at which a pitched sample sounds as synthesized.
constexpr int kNativeNote = 12;

// Samples per cycle of the C that the tracker note C-2 should sound: C3 is 64 samples at about
// 8363 samples per second (130.67 Hz, 1.8 cents below C3), each octave up halves it.
size_t CycleOf(Settings& settings, const std::string& fallback) {
    const std::string pitch = settings.Word("pitch", fallback, {"C2", "C3", "C4", "C5", "C6"});
    // pitch[1] - '2' turns the octave digit into a shift: C2 gives 128 samples, C4 gives 32 and C6
    // gives 16.
    return size_t{128} >> (pitch[1] - '2');
}

ToneShape ShapeOf(Settings& settings, const ToneShape& defaults) {
    ToneShape shape = defaults;
    // The render rate is always the rate of the native note, whatever the defaults hold, so the
    // sample sounds at its synthesized pitch when played at C-2.
    shape.rate = NoteRate(kNativeNote);
    // The default wave is passed by name; its position in kWaveNames matches the enum order.
    shape.wave = WaveNamed(settings.Word("wave", kWaveNames[static_cast<int>(defaults.wave)], kWaveNames));
    shape.attack = settings.Number("attack", defaults.attack, 0.0, 2.0);
    shape.decay = settings.Number("decay", defaults.decay, 0.01, 4.0);
    shape.brightStart = settings.Number("bright", defaults.brightStart, 50, 8000);
    shape.brightEnd = settings.Number("dark", defaults.brightEnd, 50, 8000);
    shape.sweep = settings.Number("sweep", defaults.sweep, 0.0, 4.0);
    // A sustain setting is read only for shapes whose default sustain is above 0, so Pluck stays a
    // sound that dies away and plays once.
    if (defaults.sustain > 0) shape.sustain = settings.Number("sustain", defaults.sustain, 0.05, 1.0);
    return shape;
}

// A voice at the loop's base count and, for a chorus, two more one cycle per loop either side.
std::vector<ToneVoice> ChorusVoices(double cycles, int spread, double sideGain, double phase) {
    std::vector<ToneVoice> voices = {{cycles, 1.0, 0.0}};
    for (int side = 1; side <= spread; ++side) {
        // With a whole-number cycle count, the side voices also close the loop exactly and beat
        // against the middle voice side times per loop. The upper side's phase is one radian
        // further than the lower side's.
        voices.push_back({cycles - side, sideGain, phase * side});
        voices.push_back({cycles + side, sideGain, phase * side + 1.0});
    }
    return voices;
}

// One voice of one cycle per loop: the loop is a single cycle of the pitch.
Waveform SingleCycleTone(Settings& settings, const std::string& fallbackPitch, const ToneShape& defaults) {
    const size_t cycle = CycleOf(settings, fallbackPitch);
    return RenderTone({{1, 1, 0}}, cycle, ShapeOf(settings, defaults));
}

}  // namespace

Waveform Bass(Settings& settings) {
    return SingleCycleTone(settings, "C3",
                           {.wave = Wave::kSaw,
                            .attack = 0.003,
                            .decay = 0.35,
                            .sustain = 0.55,
                            .brightStart = 2400,
                            .brightEnd = 500,
                            .sweep = 0.25});
}

Waveform Lead(Settings& settings) {
    const size_t cycle = CycleOf(settings, "C4");
    const ToneShape shape = ShapeOf(settings, {.wave = Wave::kSquare,
                                               .attack = 0.01,
                                               .decay = 0.4,
                                               .sustain = 0.7,
                                               .brightStart = 3000,
                                               .brightEnd = 1800,
                                               .sweep = 0.3});
    // The setting is the loop's cycle count, truncated to an integer. With the default 128 and a
    // C4 cycle of 32 samples, the loop is 4096 samples long. It holds a middle voice at 128
    // cycles, which keeps the single cycle's pitch, and side voices at 127 and 129 cycles with
    // gain 0.5 and phases 2.1 and 3.1.
    const int chorus = static_cast<int>(settings.Number("chorus", 128, 2, 512));
    return RenderTone(ChorusVoices(chorus, 1, 0.5, 2.1), cycle * chorus, shape);
}

Waveform Pluck(Settings& settings) {
    return SingleCycleTone(settings, "C4",
                           {.wave = Wave::kSaw,
                            .attack = 0.002,
                            .decay = 0.6,
                            .sustain = 0,
                            .brightStart = 3500,
                            .brightEnd = 600,
                            .sweep = 0.3});
}

Waveform Pad(Settings& settings) {
    const ToneShape shape = ShapeOf(settings, {.wave = Wave::kSaw,
                                               .attack = 0.4,
                                               .decay = 0.6,
                                               .sustain = 0.8,
                                               .brightStart = 1800,
                                               .brightEnd = 1200,
                                               .sweep = 0.6});
    const std::vector<double> pitches = settings.Pitches("notes", "C3,E3,G3");
    const double loopSeconds = settings.Number("loop", 1.0, 0.25, 3.0);
    const int detune = static_cast<int>(settings.Number("detune", 1, 0, 4));
    // The loop is rounded to an even number of samples. For example, one second at 8363 samples
    // per second gives lround(4181.5) * 2 = 8364.
    const size_t loopLength = static_cast<size_t>(std::lround(loopSeconds * shape.rate / 2) * 2);
    // The seed depends only on how many notes there are.
    Noise phases(static_cast<uint32_t>(pitches.size() * 7919));
    std::vector<ToneVoice> voices;
    for (double pitch : pitches) {
        // Each pitch is rounded to a whole number of cycles per loop so the loop has no seam. With
        // a loop of about one second, a frequency moves to about the nearest whole hertz, for
        // example 164.8 Hz to about 165 Hz.
        const double cycles = std::round(pitch * static_cast<double>(loopLength) / shape.rate);
        for (const ToneVoice& voice : ChorusVoices(cycles, detune, 0.7, 3.0 * phases.Next())) {
            // Every voice gets a further phase offset from the same noise stream, so chorus
            // partners do not start in step.
            voices.push_back({voice.cyclesPerLoop, voice.gain, voice.phase + 3.0 * phases.Next()});
        }
    }
    return RenderTone(voices, loopLength, shape);
}

}  // namespace modcompose
