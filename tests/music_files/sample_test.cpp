// Synthesized samples: tuned to the period table, looping without a seam, one-shots ending silent.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "note_text.h"
#include "sample_data.h"
#include "song_error.h"

namespace modcompose {
namespace {

// Rate at which the player plays a sample at C-2 (period 428).
const double kC2Rate = NoteRate(12);

SampleData Make(const std::string& instrument, std::map<std::string, std::string> settings) {
    SampleSpec spec;
    spec.number = 1;
    spec.instrument = instrument;
    spec.settings = std::move(settings);
    spec.line = 7;
    return SynthesizeSample(spec);
}

// Frequency of the strongest component of one loop, which repeats exactly, so DFT bins are exact.
double LoudestFrequency(const SampleData& sample, double rate, double below) {
    const size_t n = sample.loopLength;
    double best = 0;
    size_t bestBin = 0;
    // Bin k of an n-byte loop played at `rate` lies at k * rate / n Hz. Bin 0 is skipped so the DC
    // offset never wins, and bins at or above `below` are not searched.
    for (size_t k = 1; k * rate / n < below; ++k) {
        std::complex<double> sum;
        for (size_t i = 0; i < n; ++i) {
            // std::polar(x, -2πki/n) is x·e^(-2πiki/n), the DFT term of byte i for bin k.
            sum += std::polar(static_cast<double>(sample.bytes[sample.loopStart + i]),
                              -2 * std::numbers::pi * k * i / n);
        }
        if (std::abs(sum) > best) best = std::abs(sum), bestBin = k;
    }
    return bestBin * rate / n;
}

// An octave is 1200 cents; for example, 880 Hz against 440 Hz gives 1200, so the 5-cent tolerance
// below is a twentieth of a semitone.
double Cents(double frequency, double reference) {
    return 1200 * std::log2(frequency / reference);
}

// Pitched instruments are meant to sound their pitch when played at the C-2 rate. Each case checks
// the loudest loop component against the named pitch.
TEST(Samples, PitchedLoopsSoundTheirPitchAtC2) {
    const struct {
        const char* instrument;
        std::map<std::string, std::string> settings;
        const char* pitch;
    } cases[] = {
        {"bass", {{"pitch", "C2"}}, "C2"},
        {"bass", {{"pitch", "C3"}, {"wave", "square"}}, "C3"},
        {"lead", {{"pitch", "C4"}}, "C4"},
        {"lead", {{"pitch", "C5"}, {"wave", "sine"}, {"chorus", "16"}}, "C5"},
        {"pad", {{"notes", "A3"}, {"loop", "0.5"}, {"attack", "0.05"}}, "A3"},
        {"pad", {{"notes", "F#4"}, {"loop", "0.5"}, {"attack", "0.05"}, {"wave", "triangle"}}, "F#4"},
    };
    for (const auto& c : cases) {
        const SampleData sample = Make(c.instrument, c.settings);
        ASSERT_GT(sample.loopLength, 0u) << c.instrument;
        const double expected = *ParsePitch(c.pitch);
        // Bins from 2.5 times the expected pitch upward are not searched, so a third or higher
        // harmonic cannot be picked as the pitch.
        const double heard = LoudestFrequency(sample, kC2Rate, 2.5 * expected);
        EXPECT_LT(std::abs(Cents(heard, expected)), 5.0)
            << c.instrument << " " << c.pitch << ": " << heard << " Hz";
    }
}

// A sine chord should put energy at the bin of each of its three notes.
TEST(Samples, ChordPadHoldsEveryNote) {
    const SampleData sample =
        Make("pad", {{"notes", "A3,C4,E4"}, {"loop", "0.5"}, {"wave", "sine"}, {"detune", "0"}});
    const size_t n = sample.loopLength;
    for (const char* note : {"A3", "C4", "E4"}) {
        // A note's frequency need not fall exactly on a bin of the loop, so the nearest bin is
        // used.
        const double bin = std::round(*ParsePitch(note) * n / kC2Rate);
        std::complex<double> sum;
        for (size_t i = 0; i < n; ++i) {
            sum += std::polar(static_cast<double>(sample.bytes[sample.loopStart + i]),
                              -2 * std::numbers::pi * bin * i / n);
        }
        // each of three equal sines carries a third of the peak amplitude, well above the quantization
        EXPECT_GT(std::abs(sum) / n, 10.0) << note;
    }
}

// Each looping instrument with default settings must end exactly two bytes past its loop. Those
// two bytes copy the loop's first two bytes. Loop start and length must be even because the header
// stores them in words.
TEST(Samples, LoopsJoinWithoutASeam) {
    for (const char* instrument : {"bass", "lead", "pad"}) {
        const SampleData sample = Make(instrument, {});
        const size_t loopEnd = sample.loopStart + sample.loopLength;
        ASSERT_EQ(sample.bytes.size(), loopEnd + 2) << instrument;
        EXPECT_EQ(sample.loopStart % 2, 0u);
        EXPECT_EQ(sample.loopLength % 2, 0u);
        // the card interpolates towards the byte after the loop end: it repeats the loop's start
        EXPECT_EQ(sample.bytes[loopEnd], sample.bytes[sample.loopStart]) << instrument;
        EXPECT_EQ(sample.bytes[loopEnd + 1], sample.bytes[sample.loopStart + 1]) << instrument;
        // The jump from the last loop byte back to the first may be no larger than the largest
        // step inside the loop plus 1.
        int largestStep = 0;
        for (size_t i = sample.loopStart + 1; i < loopEnd; ++i) {
            largestStep = std::max(largestStep, std::abs(sample.bytes[i] - sample.bytes[i - 1]));
        }
        EXPECT_LE(std::abs(sample.bytes[sample.loopStart] - sample.bytes[loopEnd - 1]), largestStep + 1)
            << instrument;
    }
}

// Every instrument must reach magnitude 127 (−128 counts too) and have an even byte count. Bass is
// skipped after that check because it loops. The others must be one-shots whose last byte is 0.
TEST(Samples, UseTheFullRangeAndOneShotsEndSilent) {
    for (const char* instrument : {"kick", "snare", "clap", "hat", "crash", "riser", "pluck", "bass"}) {
        const SampleData sample = Make(instrument, {});
        EXPECT_EQ(sample.bytes.size() % 2, 0u) << instrument;
        int peak = 0;
        for (int8_t byte : sample.bytes) peak = std::max(peak, std::abs(static_cast<int>(byte)));
        EXPECT_GE(peak, 127) << instrument;
        if (std::string(instrument) == "bass") continue;
        EXPECT_EQ(sample.loopLength, 0u) << instrument;
        EXPECT_EQ(sample.bytes.back(), 0) << instrument;
    }
}

// The drum is rendered at the rate of its `at` note, so a one-octave step doubles the byte count.
TEST(Samples, DrumsAreRenderedForTheirNote) {
    // the same hit rendered for a note an octave up takes twice the bytes for the same time
    const SampleData low = Make("hat", {{"at", "A-2"}, {"decay", "0.1"}});
    const SampleData high = Make("hat", {{"at", "A-3"}, {"decay", "0.1"}});
    EXPECT_NEAR(static_cast<double>(high.bytes.size()) / low.bytes.size(), 2.0, 0.01);
    // NoteRate(12) is the C-2 rate, so A-3, 21 semitones higher, is NoteRate(33); a 0.1 s hit is
    // then about 0.1 * NoteRate(33) bytes.
    EXPECT_NEAR(static_cast<double>(high.bytes.size()), 0.1 * NoteRate(33), 4);
}

TEST(Samples, FaultySettingsAreReportedAtTheSampleLine) {
    const struct {
        const char* instrument;
        std::map<std::string, std::string> settings;
    } cases[] = {
        {"organ", {}},
        {"kick", {{"decya", "0.3"}}},
        {"kick", {{"decay", "long"}}},
        {"kick", {{"decay", "9"}}},
        {"kick", {{"decay", "nan"}}},
        {"bass", {{"pitch", "D3"}}},
        {"pad", {{"notes", "A3,X4"}}},
        {"pluck", {{"sustain", "0.5"}}},             // a pluck always dies away
        {"crash", {{"at", "B-3"}, {"decay", "3"}}},  // longer than 65534 bytes
    };
    for (const auto& c : cases) {
        try {
            Make(c.instrument, c.settings);
            ADD_FAILURE() << c.instrument;
        } catch (const SongError& error) {
            EXPECT_EQ(error.line(), 7) << error.what();
        }
    }
}

}  // namespace
}  // namespace modcompose
