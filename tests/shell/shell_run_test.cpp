#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/reader_palette.h"
#include "support/program_run.h"

namespace {

using testing_support::ProgramRun;

// The DAC at every retrace, to follow the closing fade (the mode-3 set at the end reloads the
// default palette, so the last upload is checked by the fade's own tests).
struct DacLog {
    std::vector<std::array<uint8_t, 768>> byRetrace;
    void attach(ProgramRun& run) {
        run.onRetrace = [this](pc::Machine& machine, uint64_t) { byRetrace.push_back(machine.vga.dac()); };
    }
};

std::array<uint8_t, 768> ClosingFadeState(int steps, int done) {
    std::array<uint8_t, 768> expected{};
    for (int i = 0; i < 255 * 3; ++i) {
        const int start = ReaderPalette[i] * 256;
        const int step = (0 - start) / steps;
        expected[i] = static_cast<uint8_t>((start + done * step) >> 8);
    }
    return expected;
}

TEST(ShellRun, EscHeldFromTheStartRunsA64StepClosingFadeWhenMusicIsOff) {
    ProgramRun run;
    run.config.commandTail = " n";
    run.press("esc", 1);
    DacLog log;
    log.attach(run);
    EXPECT_EQ(run.run(), 0);
    EXPECT_EQ(run.output, "");
    ASSERT_GE(log.byRetrace.size(), 65u);
    const size_t last = log.byRetrace.size() - 1;
    // The fade's first retrace still shows the reader palette; each later one the step before it.
    EXPECT_TRUE(
        std::equal(ReaderPalette.begin(), ReaderPalette.begin() + 255 * 3, log.byRetrace[last - 63].begin()));
    EXPECT_EQ(log.byRetrace[last], ClosingFadeState(64, 62));
}

TEST(ShellRun, ARefusedMemoryShrinkPrintsTheInternalErrorAndEndsWithCodeOne) {
    ProgramRun run;
    run.config.memoryBytes = 64 * 1024;  // the program's block cannot be made 128000 bytes
    EXPECT_EQ(run.run(), 1);
    EXPECT_EQ(run.output, " Internal Error. Restart the computer and try again.");
    EXPECT_EQ(run.retraces, 0u);
}

TEST(ShellRun, BuffersThatCannotBeHadEndTheProgramWithNotEnoughMemoryAndCodeOne) {
    ProgramRun run;
    run.config.commandTail = " n";
    run.config.memoryBytes = 300 * 1024;
    uint64_t blocksLeft = 99;
    run.afterRun = [&](pc::Machine& machine) { blocksLeft = machine.dos.memory.allocatedBlocks(); };
    EXPECT_EQ(run.run(), 1);
    EXPECT_EQ(run.output, " Not enough memory!");
    EXPECT_EQ(blocksLeft, 1u);  // only the program's own block
    EXPECT_EQ(run.retraces, 0u);
}

TEST(ShellRun, TheWholeMemoryIsGivenBackAtTheEnd) {
    ProgramRun run;
    run.config.commandTail = " n";
    run.press("esc", 1);
    size_t blocksLeft = 99;
    run.afterRun = [&](pc::Machine& machine) { blocksLeft = machine.dos.memory.allocatedBlocks(); };
    EXPECT_EQ(run.run(), 0);
    EXPECT_EQ(blocksLeft, 1u);
}

// After the ESC exit the machine is as the program found it: the system's handlers on vectors 8 and
// 9, the timer at its standard rate, text mode, and a card that no longer sounds.
TEST(ShellRun, TheEscExitGivesTheMachineBack) {
    ProgramRun run;
    run.config.dataDirectory = TAMEK2_DATA_DIR;
    run.press("esc", 1);
    pc::InterruptHandler timerVector = nullptr, keyboardVector = nullptr;
    run.beforeRun = [&](pc::Machine& machine) {
        timerVector = machine.cpu.vector(8);
        keyboardVector = machine.cpu.vector(9);
    };
    bool musicPlayed = false;
    run.onRetrace = [&](pc::Machine& machine, uint64_t) {
        musicPlayed |= machine.sound.pit().divisor() == 1209;
    };
    std::vector<int16_t> after(2 * 30870);
    run.afterRun = [&](pc::Machine& machine) {
        EXPECT_EQ(machine.cpu.vector(8), timerVector);
        EXPECT_EQ(machine.cpu.vector(9), keyboardVector);
        EXPECT_EQ(machine.sound.pit().divisor(), 65536u);
        EXPECT_EQ(machine.bios.videoMode(), 0x03);
        machine.sound.renderFrames(after.size() / 2);  // a second of the card's output
        machine.sound.gf1().render(after.data(), after.size() / 2);
    };
    EXPECT_EQ(run.run(), 0);
    EXPECT_TRUE(musicPlayed);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](int16_t s) { return s == 0; }));
}

}  // namespace
