// The music in the whole program: the closing fade with the module's channel count, and the
// messages of a start module that cannot be loaded.
#include <gtest/gtest.h>

#include <numeric>

#include "music/module_builder.h"
#include "music/player_fixture.h"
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

}  // namespace
}  // namespace music_test
