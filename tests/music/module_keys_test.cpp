// F1 and F2 in the contents menu, in whole runs: F1 plays "tamek2.002", F2 "tamek2.003", and with
// the music switched off neither touches the card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "music/module_builder.h"
#include "music/player_fixture.h"
#include "music/player_state.h"
#include "support/program_run.h"

namespace music_test {
namespace {

using testing_support::ProgramRun;

// A note on every channel; the sample's length tells the two modules apart.
ModuleBuilder NoteModule(int channels, uint16_t sampleWords) {
    ModuleBuilder module(channels);
    module.samples = {Sample(sampleWords, 0, sampleWords)};
    for (int k = 0; k < channels; ++k) module.setCell(0, 0, k, {1, 428, 0, 0});
    return module;
}

class Recorder : public pc::AudioSink {
  public:
    void consume(const int16_t* stereo, size_t frames, double) override {
        samples.insert(samples.end(), stereo, stereo + 2 * frames);
    }
    // Whether the output since `fromSample` has anything but silence.
    bool soundsSince(size_t fromSample) const {
        return std::any_of(samples.begin() + static_cast<long>(std::min(fromSample, samples.size())),
                           samples.end(), [](int16_t s) { return s != 0; });
    }
    std::vector<int16_t> samples;
};

struct Heard {
    uint16_t channelCount = 0;
    uint16_t masterVolume = 0;
    uint16_t sampleLength = 0;
    uint32_t timerDivisor = 0;
    bool sounds = false;
};

constexpr uint64_t kF1 = 400, kF2 = 500, kLook = 60;  // a look 60 frames after each key

// The menu runs from about retrace 270 (the intro skipped at 200); F1 and F2 are tapped in it.
std::vector<Heard> RunWithKeys(const char* commandTail) {
    TempFolder folder;
    folder.write("tamek2.002", NoteModule(8, 3000).bytes());
    folder.write("tamek2.003", NoteModule(4, 1000).bytes());
    ProgramRun run;
    run.config.dataDirectory = folder.path();
    run.config.commandTail = commandTail;
    run.press("esc", 200, 205);
    run.press("f1", kF1, kF1 + 1);
    run.press("f2", kF2, kF2 + 1);
    run.lastRetrace = kF2 + kLook;
    Recorder recorder;
    run.beforeRun = [&](pc::Machine& machine) { machine.sound.setSink(&recorder); };
    std::vector<Heard> heard;
    size_t soundAtKey = 0;
    run.onRetrace = [&](pc::Machine& machine, uint64_t retrace) {
        if (retrace == kF1 + 2 || retrace == kF2 + 2) soundAtKey = recorder.samples.size();
        if (retrace == kF1 - 1 || retrace == kF1 + kLook || retrace == kF2 + kLook) {
            heard.push_back({PlayerState.channelCount, PlayerState.masterVolume, SampleTable.length[0],
                             machine.sound.pit().divisor(), recorder.soundsSince(soundAtKey)});
        }
    };
    run.afterRun = [](pc::Machine& machine) { machine.sound.setSink(nullptr); };
    EXPECT_EQ(run.run(), 0);
    return heard;
}

TEST(ModuleKeys, F1PlaysTheSecondModuleAndF2TheStartModule) {
    const std::vector<Heard> heard = RunWithKeys("");
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].channelCount, 4) << "before F1: the start module";
    EXPECT_EQ(heard[0].sampleLength, 2000);
    EXPECT_EQ(heard[1].channelCount, 8) << "after F1";
    EXPECT_EQ(heard[1].masterVolume, 32);
    EXPECT_EQ(heard[1].sampleLength, 6000);
    EXPECT_EQ(heard[2].channelCount, 4) << "after F2";
    EXPECT_EQ(heard[2].masterVolume, 64);
    EXPECT_EQ(heard[2].sampleLength, 2000);
    for (const Heard& h : heard) {
        EXPECT_EQ(h.timerDivisor, 1209u);
        EXPECT_TRUE(h.sounds);
    }
}

TEST(ModuleKeys, WithTheMusicOffF1AndF2DoNothing) {
    for (const Heard& h : RunWithKeys(" n")) {
        EXPECT_EQ(h.channelCount, 4);
        EXPECT_EQ(h.masterVolume, 64);
        EXPECT_EQ(h.sampleLength, 0);
        EXPECT_EQ(h.timerDivisor, 65536u);
        EXPECT_FALSE(h.sounds);
    }
}

}  // namespace
}  // namespace music_test
