/*
 * Writes MOD files byte by byte: a zero 20-byte title, 30-byte sample headers, song length,
 * restart byte, the 128-entry order list and, for 31-sample modules, the four-byte signature.
 * After the header come every pattern up to the highest order entry, then each sample's data.
 * setCell packs cells into per-pattern buffers, and bytes() copies them out, writing zeros for
 * patterns never set.
 */
#include "music/module_builder.h"

#include <algorithm>

namespace music_test {
namespace {

// High byte first, as MOD headers store words: 500 becomes 0x01, 0xF4.
void PutBigEndian16(std::vector<uint8_t>& out, size_t at, uint16_t value) {
    out[at] = static_cast<uint8_t>(value >> 8);
    out[at + 1] = static_cast<uint8_t>(value);
}

}  // namespace

// Any count but 6 or 8 gets "M.K.", yet `channels` keeps the number given, so pattern sizes follow
// it.
ModuleBuilder::ModuleBuilder(int channels)
    : signature(channels == 8   ? "8CHN"
                : channels == 6 ? "6CHN"
                                : "M.K."),
      channels(channels) {}

void ModuleBuilder::setCell(int pattern, int row, int channel, const Cell& cell) {
    // Growing keeps earlier patterns; resizing to 64 rows of four-byte cells leaves cells already
    // set in place.
    if (static_cast<int>(patterns_.size()) <= pattern) patterns_.resize(pattern + 1);
    std::vector<uint8_t>& bytes = patterns_[pattern];
    bytes.resize(64 * 4 * channels);
    uint8_t* at = &bytes[(row * channels + channel) * 4];
    // The sample's high nibble shares byte 0 with the period's top four bits; its low nibble
    // shares byte 2 with the effect. {1, 428, 0, 0}, with 428 = 0x1AC, gives 0x01, 0xAC, 0x10,
    // 0x00.
    at[0] = static_cast<uint8_t>((cell.sample & 0xF0) | (cell.period >> 8 & 0x0F));
    at[1] = static_cast<uint8_t>(cell.period);
    at[2] = static_cast<uint8_t>((cell.sample & 0x0F) << 4 | (cell.effect & 0x0F));
    at[3] = cell.param;
}

int ModuleBuilder::patternCount() const {
    // Scans all 128 entries, not just songLength: orderList {3, 1} writes patterns 0 to 3, and 255
    // writes 256.
    return *std::max_element(orderList.begin(), orderList.end()) + 1;
}

std::vector<uint8_t> SampleBytes(const SampleSpec& sample) {
    if (!sample.data.empty()) return sample.data;
    std::vector<uint8_t> data(sample.lengthWords * 2u);
    // Byte i holds i + 1 modulo 256, so byte 255 is 0.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i + 1);
    return data;
}

SampleSpec SampleWithData(std::vector<uint8_t> data) {
    SampleSpec sample;
    // Half the byte count, rounded down.
    sample.lengthWords = static_cast<uint16_t>(data.size() / 2);
    sample.data = std::move(data);
    return sample;
}

std::vector<uint8_t> Ramp(size_t bytes, uint8_t first, int step) {
    std::vector<uint8_t> data(bytes);
    // Wraps modulo 256; a negative step counts down.
    for (size_t i = 0; i < bytes; ++i) data[i] = static_cast<uint8_t>(first + step * static_cast<int>(i));
    return data;
}

SampleSpec Sample(uint16_t lengthWords, uint16_t loopStart, uint16_t loopLength) {
    SampleSpec sample;
    sample.lengthWords = lengthWords;
    sample.loopStart = loopStart;
    sample.loopLength = loopLength;
    return sample;
}

std::vector<uint8_t> ModuleBuilder::bytes() const {
    const bool signed31 = !signature.empty();
    // 20 + 31 x 30 + 2 + 128 + 4 = 1084 with a signature; 20 + 15 x 30 + 2 + 128 = 600 without.
    const size_t headerBytes = signed31 ? 1084 : 600;
    std::vector<uint8_t> out(headerBytes);
    for (size_t slot = 0; slot < samples.size(); ++slot) {
        const SampleSpec& s = samples[slot];
        // The 22-byte name stays zero; length, finetune, volume and loop fields follow it.
        const size_t at = 20 + slot * 30;
        PutBigEndian16(out, at + 22, s.lengthWords);
        out[at + 24] = s.finetune;
        out[at + 25] = s.volume;
        PutBigEndian16(out, at + 26, s.loopStart);
        PutBigEndian16(out, at + 28, s.loopLength);
    }
    const size_t song = signed31 ? 950 : 470;
    out[song] = songLength;
    out[song + 1] = restartPosition;
    std::copy(orderList.begin(), orderList.end(), out.begin() + song + 2);
    if (signed31) std::copy(signature.begin(), signature.begin() + 4, out.begin() + 1080);
    const size_t patternBytes = 64 * 4 * channels;
    for (int p = 0; p < patternCount(); ++p) {
        if (p < static_cast<int>(patterns_.size()) && !patterns_[p].empty()) {
            out.insert(out.end(), patterns_[p].begin(), patterns_[p].end());
        } else {
            // A zero pattern keeps every later pattern and the samples at their offsets.
            out.insert(out.end(), patternBytes, 0);
        }
    }
    for (const SampleSpec& s : samples) {
        const std::vector<uint8_t> data = SampleBytes(s);
        out.insert(out.end(), data.begin(), data.end());
    }
    return out;
}

}  // namespace music_test
