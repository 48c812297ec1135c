// The player on the machine's own card model, as the program runs it: modules in a temporary folder,
// time moved by the sound clock (which raises the timer interrupts and renders the card's output),
// the output collected, and a voice's registers and the card's memory read back through the ports.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "music/module_builder.h"
#include "music/player_fixture.h"
#include "pc/machine.h"

namespace music_test {

// The card's output, both sides, as it is rendered.
class OutputRecorder : public pc::AudioSink {
  public:
    void consume(const int16_t* stereo, size_t frames, double rate) override;

    size_t frames() const { return samples_.size() / 2; }
    double rate() const { return rate_; }
    // The largest magnitude of either side over frames [from, to).
    int peak(size_t from, size_t to) const;

  private:
    std::vector<int16_t> samples_;
    double rate_ = 0;
};

// Card addresses held by a voice, as byte addresses.
struct VoiceAddresses {
    uint32_t loopStart;
    uint32_t end;
    bool loops;
};

class SoundingPlayerTest : public ::testing::Test {
  public:
    SoundingPlayerTest();
    ~SoundingPlayerTest() override;

    void writeModule(const ModuleBuilder& module, const std::string& name);
    // InitCard, ResetSong, LoadModule and StartPlayback, as the program starts its music.
    void start(const std::string& name);
    // SwitchModule, as F1 and F2 do.
    void switchTo(const std::string& name);
    // Runs until `ticks` more ticks have come, then on past the voice update that follows the last.
    void runTicks(int ticks);
    void runFor(int64_t nanoseconds);

    VoiceAddresses voice(uint8_t number);
    std::vector<uint8_t> cardMemory(uint32_t address, size_t bytes);

    TempFolder folder;
    pc::Machine machine;
    pc::CurrentMachine current;
    OutputRecorder output;

  private:
    static void CountingTimerHandler();
    void countTicks();
    uint16_t readRegister(uint8_t reg);
    uint32_t readAddress(uint8_t highRegister);

    static inline int ticks_ = 0;
};

}  // namespace music_test
