/*
 * Checks how ParseSwitches reads the command tail. Each case builds a fresh quiet machine carrying
 * its tail, clears the global switch state, parses it, then compares MusicEnabled and GusPort. A
 * second test checks that SwitchTable marks every character of the tail.
 */
#include <gtest/gtest.h>

#include "shell/switches.h"
#include "support/machine_test.h"

namespace {

struct SwitchCase {
    const char* tail;
    uint16_t music;
    uint16_t port;
};

class Switches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(Switches, SetMusicAndPortFromTheCharactersPresent) {
    pc::MachineConfig config = testing_support::QuietConfig();
    config.commandTail = GetParam().tail;
    pc::Machine machine(config);
    pc::CurrentMachine current(machine);
    // Switch state is global, so it is cleared before each case to keep earlier tails from leaking
    // in.
    ResetSwitches();
    ParseSwitches();
    EXPECT_EQ(MusicEnabled, GetParam().music);
    EXPECT_EQ(GusPort, GetParam().port);
}

// An n or N anywhere turns the music off, even inside "sound". The port cases fit 0x200 plus 0x10
// times the highest of the digits 0 to 6 present, so order does not matter: "2 5" and "52" both
// give 0x250. Digits 7 to 9 leave 0x220.
INSTANTIATE_TEST_SUITE_P(Tails, Switches,
                         ::testing::Values(SwitchCase{"", 1, 0x220}, SwitchCase{" /N", 0, 0x220},
                                           SwitchCase{" -n", 0, 0x220}, SwitchCase{" n", 0, 0x220},
                                           SwitchCase{" sound", 0, 0x220}, SwitchCase{" 2 5", 1, 0x250},
                                           SwitchCase{" 52", 1, 0x250}, SwitchCase{" 10", 1, 0x210},
                                           SwitchCase{" 7", 1, 0x220}, SwitchCase{" 8 9", 1, 0x220},
                                           SwitchCase{" N3", 0, 0x230}, SwitchCase{" /6", 1, 0x260},
                                           SwitchCase{" 0", 1, 0x200}));

TEST(SwitchTable, RecordsEveryCharacterOfTheTail) {
    pc::MachineConfig config = testing_support::QuietConfig();
    config.commandTail = " /x-";
    pc::Machine machine(config);
    pc::CurrentMachine current(machine);
    ResetSwitches();
    ParseSwitches();
    for (const char c : {' ', '/', 'x', '-'}) EXPECT_EQ(SwitchTable[static_cast<uint8_t>(c)], 1) << c;
    // An absent character stays 0, which also shows that ResetSwitches cleared the table.
    EXPECT_EQ(SwitchTable['y'], 0);
}

}  // namespace
