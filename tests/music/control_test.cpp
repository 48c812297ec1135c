// Switching modules while the music plays, and a switch to a module that cannot be loaded.
#include <gtest/gtest.h>

#include "input/keyboard.h"
#include "music/music_control.h"
#include "music/player_fixture.h"
#include "music/sequencer.h"
#include "pc/program_exit.h"

namespace music_test {
namespace {

using ControlTest = PlayerTest;

// The first cell of channel 0 starts sample 1 at period 428 with vibrato 37h, which reads back as
// depth 7 and speed 30h.
ModuleBuilder VibratoModule(int channels) {
    ModuleBuilder module(channels);
    module.samples = {Sample(100)};
    module.setCell(0, 0, 0, {1, 428, 0x4, 0x37});
    return module;
}

TEST_F(ControlTest, SwitchesLeaveOnePatternBlockAndRestartTheNamedModule) {
    writeModule(VibratoModule(8), "eight.mod");
    start(VibratoModule(4));
    const size_t blocks = machine.dos.memory.allocatedBlocks();
    // Each switch must free the old module's blocks before the next one loads, so the block count
    // stays the same. The master volume follows the channel count: 32 for the eight-channel file
    // and 64 for four channels.
    for (int i = 0; i < 10; ++i) {
        runTicks(30);
        SwitchModule(i % 2 ? "song.mod" : "eight.mod");
        EXPECT_EQ(machine.dos.memory.allocatedBlocks(), blocks);
        EXPECT_EQ(PlayerState.masterVolume, i % 2 ? 64 : 32);
        EXPECT_EQ(PlayerState.row, 64);
        EXPECT_EQ(PlayerState.orderPosition, 0);
        EXPECT_EQ(machine.cpu.vector(8), &TimerHandler);
    }
    EXPECT_EQ(machine.dos.files.openFiles(), 0u);
}

TEST_F(ControlTest, EffectMemoryOutlivesASwitchButTheSampleFrequencyAndVolumeStartAfresh) {
    start(VibratoModule(4));
    runTicks(3);
    ASSERT_NE(channel(0).frequency, 0);
    SwitchModule("song.mod");
    EXPECT_EQ(channel(0).vibratoDepth, 7);
    EXPECT_EQ(channel(0).vibratoSpeed, 0x30);
    EXPECT_EQ(channel(0).sampleNumber, 0);
    EXPECT_EQ(channel(0).previousSample, 0);
    EXPECT_EQ(channel(0).frequency, 0);
    EXPECT_EQ(channel(0).volume, 0);
}

TEST_F(ControlTest, SwitchToAMissingModuleEndsTheProgramInTextModeWithItsMessage) {
    start(VibratoModule(4));
    InstallKeyboardHandler();
    machine.bios.setVideoMode(0x13);
    // SwitchModule leaves through pc::ProgramExit. The test catches it to read the return code,
    // then checks the message, the return from mode 13h to text mode 03h, and that both handlers
    // are gone.
    int returnCode = -1;
    try {
        SwitchModule("absent.mod");
    } catch (const pc::ProgramExit& exit) {
        returnCode = exit.returnCode;
    }
    EXPECT_EQ(returnCode, 1);
    EXPECT_EQ(machine.dos.output(), " File or path not found!");
    EXPECT_EQ(machine.bios.videoMode(), 0x03);
    EXPECT_NE(machine.cpu.vector(9), &KeyboardHandler);
    EXPECT_NE(machine.cpu.vector(8), &TimerHandler);
}

}  // namespace
}  // namespace music_test
