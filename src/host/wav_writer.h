// Records the sound card's output as a 16-bit stereo WAV file at the card's output rate (RF64 past
// 4 GiB; see wav_header.h).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "host/output_file.h"
#include "pc/sound_clock.h"

namespace host {

class WavWriter : public pc::AudioSink {
  public:
    bool open(const std::filesystem::path& file);
    void consume(const int16_t* stereo, size_t frames, double rate) override;
    // Writes the header with the length and the rate of the last frames; false when writing failed.
    bool finish();
    // True once a write failed; safe to ask from a thread other than the one writing the sound.
    bool failed() const { return file_.failed(); }
    // "cannot write FILE: CAUSE"
    std::string error() const { return file_.error(); }
    ~WavWriter() override;

  private:
    void writeLittleEndian(const int16_t* stereo, size_t frames);

    OutputFile file_;
    uint64_t frames_ = 0;
    uint32_t rate_ = 44100;
};

}  // namespace host
