// The song length the player tool shows: from the first row to the row where the song comes round.
#include <gtest/gtest.h>

#include "music/music_control.h"
#include "music/player_fixture.h"
#include "song_length.h"

namespace music_test {
namespace {

// A timer interrupt lasts 1209 / 1193182 s; at the start tempo a tick takes 20 of them.
constexpr double kInterruptSeconds = 1209.0 / 1193182;
constexpr double kPhaseSteps = 4294967296.0;
// The phase the first row's tick leaves: 21 start-tempo increments of 214748364, less the carry.
constexpr double kPhaseAtFirstRow = 21 * 214748364.0 - kPhaseSteps;

struct SongLengthCase {
    const char* name;
    void (*write)(ModuleBuilder&);
    double interrupts;  // from the first row to the row that starts the song again
};

const std::vector<SongLengthCase> kCases = {
    {"OnePatternAtSpeed6", [](ModuleBuilder&) {}, 64 * 6 * 20},
    {"SpeedThreeJumpingBackFromRow15",
     [](ModuleBuilder& m) {
         m.setCell(0, 0, 0, {0, 0, 0xF, 0x03});
         m.setCell(0, 15, 0, {0, 0, 0xB, 0x00});
     },
     16 * 3 * 20},
    // F20: 12 nominal ticks a second, an increment of floor(12 x 2^32 / 1000) = 51539607 from the first
    // row's tick on; the phase that tick left counts towards the next carry.
    {"Tempo32",
     [](ModuleBuilder& m) {
         m.setCell(0, 0, 0, {0, 0, 0xF, 0x20});
     },
     (64 * 6 * kPhaseSteps - kPhaseAtFirstRow) / 51539607},
    {"TwoEntriesRestartingAtTheSecond",
     [](ModuleBuilder& m) {
         m.songLength = 2;
         m.restartPosition = 1;
         m.orderList[1] = 1;
     },
     2 * 64 * 6 * 20},
    {"BreakIntoARowAlreadyPlayed",
     [](ModuleBuilder& m) {
         m.songLength = 2;
         m.orderList[1] = 1;
         m.setCell(1, 9, 0, {0, 0, 0xB, 0x00});
         m.setCell(1, 9, 1, {0, 0, 0xD, 0x32});
     },
     (64 + 10) * 6 * 20},
    // Entry 0 jumps to entry 1 from row 5, entry 1 to itself from row 7: the second jump is played,
    // and the song comes round when entry 1's first row is read again.
    {"TwoJumpsToTheSameEntry",
     [](ModuleBuilder& m) {
         m.songLength = 2;
         m.orderList[1] = 1;
         m.setCell(0, 5, 0, {0, 0, 0xB, 0x01});
         m.setCell(1, 7, 0, {0, 0, 0xB, 0x01});
     },
     (6 + 8) * 6 * 20},
};

class SongLengthTest : public PlayerTest, public ::testing::WithParamInterface<SongLengthCase> {};

TEST_P(SongLengthTest, CountsTheInterruptsOfOnePass) {
    ModuleBuilder module;
    GetParam().write(module);
    start(module);
    const PlayerRecord before = PlayerState;
    EXPECT_NEAR(SongSeconds(), GetParam().interrupts * kInterruptSeconds, 1.5 * kInterruptSeconds);
    // The player's records are as they were: the song has not moved.
    EXPECT_EQ(PlayerState.row, before.row);
    EXPECT_EQ(PlayerState.orderPosition, before.orderPosition);
    EXPECT_EQ(PlayerState.tickPhase, before.tickPhase);
    EXPECT_EQ(PlayerState.tickIncrement, before.tickIncrement);
    EXPECT_EQ(PlayerState.speed, before.speed);
}

INSTANTIATE_TEST_SUITE_P(Songs, SongLengthTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SongLengthCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace music_test
