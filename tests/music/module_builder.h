// Builds small MOD files for the tests: samples, patterns of cells, the order list and a signature
// (none for a 15-sample module).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace music_test {

struct Cell {
    uint8_t sample = 0;
    uint16_t period = 0;
    uint8_t effect = 0;
    uint8_t param = 0;
};

struct SampleSpec {
    uint16_t lengthWords = 0;
    uint8_t finetune = 0;
    uint8_t volume = 64;
    uint16_t loopStart = 0;  // as stored in the file (words with a signature, bytes without)
    uint16_t loopLength = 0;
    std::vector<uint8_t> data;  // empty: a ramp 1, 2, 3, ... of lengthWords * 2 bytes
};

class ModuleBuilder {
  public:
    // "M.K.", "6CHN" or "8CHN" by channel count; set `signature` to "" for a 15-sample module.
    explicit ModuleBuilder(int channels = 4);

    std::string signature;
    int channels;
    uint8_t songLength = 1;
    uint8_t restartPosition = 127;
    std::array<uint8_t, 128> orderList{};
    std::vector<SampleSpec> samples;  // slot 1 first

    void setCell(int pattern, int row, int channel, const Cell& cell);
    int sampleSlots() const { return signature.empty() ? 15 : 31; }
    std::vector<uint8_t> bytes() const;

  private:
    int patternCount() const;
    std::vector<std::vector<uint8_t>> patterns_;
};

std::vector<uint8_t> SampleBytes(const SampleSpec& sample);
SampleSpec Sample(uint16_t lengthWords, uint16_t loopStart = 0, uint16_t loopLength = 0);
// A sample of these bytes (an even count).
SampleSpec SampleWithData(std::vector<uint8_t> data);
// `bytes` bytes: first, first + step, first + 2 x step, ... (modulo 256).
std::vector<uint8_t> Ramp(size_t bytes, uint8_t first, int step);

}  // namespace music_test
