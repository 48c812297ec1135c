/*
 * Serializes a Song and its sample data into one MOD byte vector. The order is: title, 31 sample
 * headers, order count, restart position, 128 order entries, signature, each pattern in number
 * order, then the sample bytes in slot order.
 */
#include "mod_writer.h"

#include <algorithm>

#include "cell_text.h"

namespace modcompose {

namespace {

// Writes exactly width bytes: the text is cut at width or padded with zero bytes.
void PutText(std::vector<uint8_t>& out, const std::string& text, size_t width) {
    for (size_t i = 0; i < width; ++i) out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

// Writes the low 16 bits of value, high byte first.
void PutWord(std::vector<uint8_t>& out, size_t value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
}

// Each header is 30 bytes: 22 name, 2 length, 1 finetune, 1 volume, 2 loop start and 2 loop
// length. Lengths and loop points count 2-byte words, so a 1000-byte sample stores 500.
void PutSampleHeader(std::vector<uint8_t>& out, const SampleData& sample) {
    PutText(out, sample.name, kSampleNameLength);
    PutWord(out, sample.bytes.size() / 2);
    out.push_back(0);  // finetune
    out.push_back(static_cast<uint8_t>(sample.bytes.empty() ? 0 : sample.volume));
    const bool loops = sample.loopLength > 0;
    PutWord(out, loops ? sample.loopStart / 2 : 0);
    PutWord(out, loops ? sample.loopLength / 2 : 1);  // one word marks a sample without a loop
}

void PutPattern(std::vector<uint8_t>& out, const Pattern& pattern, int channels) {
    for (int r = 0; r < kRowsPerPattern; ++r) {
        for (int k = 0; k < channels; ++k) {
            const Cell cell = r < static_cast<int>(pattern.rows.size()) ? pattern.rows[r][k] : Cell{};
            const auto bytes = EncodeCell(cell);
            out.insert(out.end(), bytes.begin(), bytes.end());
        }
    }
}

}  // namespace

std::vector<uint8_t> WriteModule(const Song& song, const std::vector<SampleData>& samples) {
    std::vector<uint8_t> out;
    PutText(out, song.title, kTitleLength);
    // The header adds up to 20 + 31 × 30 + 1 + 1 + 128 + 4 = 1084 bytes, which is kHeaderBytes.
    for (size_t slot = 0; slot < kMaxSamples; ++slot) {
        PutSampleHeader(out, slot < samples.size() ? samples[slot] : SampleData{});
    }
    out.push_back(static_cast<uint8_t>(song.order.size()));
    out.push_back(static_cast<uint8_t>(song.restartPosition));
    for (size_t i = 0; i < kMaxOrders; ++i) {
        out.push_back(static_cast<uint8_t>(i < song.order.size() ? song.order[i] : 0));
    }
    PutText(out, song.signature, 4);
    // Each pattern takes 64 rows × channels × 4 bytes, which is 1024 bytes for four channels.
    for (const Pattern& pattern : song.patterns) PutPattern(out, pattern, song.channels);
    for (const SampleData& sample : samples) {
        std::transform(sample.bytes.begin(), sample.bytes.end(), std::back_inserter(out),
                       [](int8_t byte) { return static_cast<uint8_t>(byte); });
    }
    return out;
}

}  // namespace modcompose
