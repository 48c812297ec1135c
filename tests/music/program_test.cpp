// The music in the whole program: the closing fade with the module's channel count, the messages of
// a start module that cannot be loaded, and the sound after F1.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "music/module_builder.h"
#include "music/player_fixture.h"
#include "music/sounding_player.h"
#include "support/program_run.h"

namespace music_test {
namespace {

using testing_support::ProgramRun;

ModuleBuilder NoteModule(int channels) {
    ModuleBuilder module(channels);
    module.samples = {Sample(1000, 0, 1000)};
    for (int k = 0; k < channels; ++k) module.setCell(0, 0, k, {1, 428, 0, 0});
    return module;
}

int Brightness(const pc::Machine& machine) {
    const auto& dac = machine.vga.dac();
    return std::accumulate(dac.begin(), dac.end(), 0);
}

class ClosingFadeTest : public ::testing::TestWithParam<int> {};

TEST_P(ClosingFadeTest, MusicFadesOverAsManyFramesAsTheModulesMasterVolume) {
    const int channels = GetParam();
    const uint16_t steps = channels == 4 ? 64 : channels == 6 ? 48 : 32;
    TempFolder folder;
    folder.write("tamek2.003", NoteModule(channels).bytes());
    ProgramRun run;
    run.config.dataDirectory = folder.path();
    run.press("esc", 1);
    std::vector<uint16_t> volumes;
    std::vector<int> brightness;
    run.onRetrace = [&](pc::Machine& machine, uint64_t) {
        volumes.push_back(PlayerState.masterVolume);
        brightness.push_back(Brightness(machine));
    };
    uint16_t finalVolume = 0;
    run.afterRun = [&](pc::Machine&) { finalVolume = PlayerState.masterVolume; };
    ASSERT_EQ(run.run(), 0);
    EXPECT_EQ(run.output, "");

    // At each fade frame's retrace the volume of the step before stands: steps, steps, ..., 2.
    ASSERT_GT(volumes.size(), static_cast<size_t>(steps) + 1);
    std::vector<uint16_t> expected = {steps, steps};
    for (uint16_t v = steps - 1; v >= 2; --v) expected.push_back(v);
    EXPECT_EQ(std::vector<uint16_t>(volumes.end() - steps, volumes.end()), expected);
    EXPECT_EQ(volumes[volumes.size() - steps - 1], steps);
    EXPECT_EQ(finalVolume, 1);
    const std::vector<int> fade(brightness.end() - steps, brightness.end());
    EXPECT_GT(fade.front(), 0);
    EXPECT_TRUE(std::is_sorted(fade.rbegin(), fade.rend()));
}

INSTANTIATE_TEST_SUITE_P(ChannelCounts, ClosingFadeTest, ::testing::Values(4, 6, 8));

struct StartFailureCase {
    const char* name;
    bool moduleThere;
    uint32_t memoryBytes;
    const char* message;
};

class StartFailureTest : public ::testing::TestWithParam<StartFailureCase> {};

TEST_P(StartFailureTest, PrintsTheMessageInTextModeAndEndsWithCodeOne) {
    const StartFailureCase& c = GetParam();
    TempFolder folder;
    if (c.moduleThere) folder.write("tamek2.003", NoteModule(4).bytes());
    ProgramRun run;
    run.config.dataDirectory = folder.path();
    run.config.memoryBytes = c.memoryBytes;
    uint8_t mode = 0;
    run.afterRun = [&](pc::Machine& machine) { mode = machine.bios.videoMode(); };
    EXPECT_EQ(run.run(), 1);
    EXPECT_EQ(run.output, c.message);
    EXPECT_EQ(mode, 0x03);
    EXPECT_EQ(run.retraces, 0u);
}

// The program keeps 8000 paragraphs; what is left over holds no pattern block, or no scratch block.
INSTANTIATE_TEST_SUITE_P(
    Failures, StartFailureTest,
    ::testing::Values(StartFailureCase{"MissingModule", false, 640 * 1024, " File or path not found!"},
                      StartFailureCase{"NoRoomForPatterns", true, (8001 + 40) * 16, " Not enough memory!"},
                      StartFailureCase{"NoRoomForScratch", true, (8001 + 65 + 4000) * 16,
                                       " Not enough memory!"}),
    [](const ::testing::TestParamInfo<StartFailureCase>& info) { return info.param.name; });

// Channel 0 plays a looping sample, a note every four rows, over two patterns.
ModuleBuilder BassLine() {
    ModuleBuilder module;
    module.samples = {SampleWithData(Ramp(1000, 0, 7))};
    module.samples[0].loopLength = 500;
    module.songLength = 2;
    module.orderList[1] = 1;
    const uint16_t notes[] = {428, 381, 339, 320};
    for (int pattern = 0; pattern < 2; ++pattern) {
        for (int row = 0; row < 64; row += 4) module.setCell(pattern, row, 0, {1, notes[row / 4 % 4], 0, 0});
    }
    return module;
}

// Tenth-seconds from `from` on, for `seconds`, whose loudest frame stays below a whisper.
int SilentTenths(const OutputRecorder& output, size_t from, int seconds) {
    constexpr int kWhisper = 256;
    const auto tenth = static_cast<size_t>(output.rate() / 10);
    int silent = 0;
    for (int i = 0; i < seconds * 10; ++i) {
        if (output.peak(from + i * tenth, from + (i + 1) * tenth) < kWhisper) ++silent;
    }
    return silent;
}

// The same module as both pieces; F1 held for one pass of the menu, some seconds into the second
// pattern. The song starts again from its beginning and is heard at once, as after start-up.
TEST(MusicSwitch, TheSoundAfterF1IsNoQuieterThanAfterStartUp) {
    constexpr uint64_t kSwitchAt = 600;
    constexpr int kSeconds = 6;
    TempFolder folder;
    std::filesystem::copy_file(std::filesystem::path(TAMEK2_DATA_DIR) / "tamek2.001",
                               folder.path() / "tamek2.001");
    folder.write("tamek2.002", BassLine().bytes());
    folder.write("tamek2.003", BassLine().bytes());
    ProgramRun run;
    run.config.dataDirectory = folder.path();
    run.press("esc", 200, 220);
    run.press("f1", kSwitchAt, kSwitchAt + 1);
    run.lastRetrace = kSwitchAt + 70 * kSeconds;
    OutputRecorder output;
    run.beforeRun = [&](pc::Machine& machine) { machine.sound.setSink(&output); };
    run.afterRun = [&](pc::Machine& machine) { machine.sound.setSink(nullptr); };
    size_t switchedAt = 0;
    std::vector<uint16_t> orderAround;
    run.onRetrace = [&](pc::Machine& machine, uint64_t retrace) {
        if (retrace < kSwitchAt || retrace > kSwitchAt + 1) return;
        orderAround.push_back(PlayerState.orderPosition);
        switchedAt = machine.sound.framesRendered();
    };
    ASSERT_EQ(run.run(), 0);
    // The second pattern was playing; a retrace later the song stands at its beginning again.
    ASSERT_EQ(orderAround, (std::vector<uint16_t>{2, 0}));
    const int afterStartUp = SilentTenths(output, 0, kSeconds);
    const int afterSwitch = SilentTenths(output, switchedAt, kSeconds);
    RecordProperty("silentTenthsAfterStartUp", afterStartUp);
    RecordProperty("silentTenthsAfterSwitch", afterSwitch);
    EXPECT_LE(afterSwitch, afterStartUp);
}

}  // namespace
}  // namespace music_test
