/*
 * Converts instrument waveforms into module sample bytes. SynthesizeSample looks up the
 * instrument, lets it read its Settings and checks that every given key was read. It then
 * quantizes and trims the sound with ToSampleData. Any std::invalid_argument from these steps
 * becomes a SongError at the sample's line.
 */
#include "sample_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "instruments.h"
#include "song_error.h"

namespace modcompose {

namespace {

std::vector<int8_t> Quantize(const std::vector<double>& samples) {
    double peak = 0;
    for (double value : samples) peak = std::max(peak, std::abs(value));
    // The loudest value maps to ±127: with a peak of 0.5 the scale is 254. Silence keeps scale 0
    // and gives all-zero bytes.
    const double scale = peak > 0 ? 127.0 / peak : 0.0;
    std::vector<int8_t> bytes(samples.size());
    std::transform(samples.begin(), samples.end(), bytes.begin(), [scale](double value) {
        return static_cast<int8_t>(std::clamp(std::lround(value * scale), -128L, 127L));
    });
    return bytes;
}

}  // namespace

SampleData ToSampleData(const Waveform& waveform) {
    SampleData sample;
    sample.bytes = Quantize(waveform.samples);
    if (waveform.loopLength > 0) {
        // Bytes past the loop end are dropped before the two repeat bytes are appended.
        sample.bytes.resize(waveform.loopStart + waveform.loopLength);
        sample.bytes.push_back(sample.bytes[waveform.loopStart]);
        sample.bytes.push_back(sample.bytes[waveform.loopStart + 1]);
        sample.loopStart = waveform.loopStart;
        sample.loopLength = waveform.loopLength;
    } else {
        // A one-shot sound gets a trailing zero unless it already ends on one, then a pad byte to
        // reach even length. 5 bytes ending in 12 become 6, and 4 bytes ending in 12 also become
        // 6.
        if (sample.bytes.empty() || sample.bytes.back() != 0) sample.bytes.push_back(0);
        if (sample.bytes.size() % 2 != 0) sample.bytes.push_back(0);
    }
    if (sample.bytes.size() > kMaxSampleBytes) {
        throw std::invalid_argument("the sample takes " + std::to_string(sample.bytes.size()) +
                                    " bytes, more than " + std::to_string(kMaxSampleBytes));
    }
    return sample;
}

SampleData SynthesizeSample(const SampleSpec& spec) {
    const auto instrument = kInstruments.find(spec.instrument);
    if (instrument == kInstruments.end())
        throw SongError(spec.line, "unknown instrument '" + spec.instrument + "'");
    try {
        Settings settings(spec.settings);
        const Waveform waveform = instrument->second(settings);
        settings.CheckAllRead();
        SampleData sample = ToSampleData(waveform);
        sample.name = spec.name;
        sample.volume = spec.volume;
        return sample;
    } catch (const std::invalid_argument& error) {
        throw SongError(spec.line, error.what());
    }
}

}  // namespace modcompose
