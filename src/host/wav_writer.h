// Records the sound card's output as a 16-bit stereo WAV file at the card's output rate.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "pc/sound_clock.h"

namespace host {

class WavWriter : public pc::AudioSink {
  public:
    bool open(const std::filesystem::path& file);
    void consume(const int16_t* stereo, size_t frames, double rate) override;
    // Writes the header with the length and the rate of the last frames; false when writing failed.
    bool finish();
    ~WavWriter() override;

  private:
    std::FILE* file_ = nullptr;
    uint64_t frames_ = 0;
    uint32_t rate_ = 44100;
    bool failed_ = false;
};

}  // namespace host
