// What the player tool's status line reads from the player: the entry, pattern and row last read,
// the speed, and the tempo behind the tick increment.
#include <gtest/gtest.h>

#include "music/player_fixture.h"
#include "play_status.h"

namespace music_test {
namespace {

using PlayStatusTest = PlayerTest;

TEST_F(PlayStatusTest, BeforeTheFirstRowTheSongStandsAtItsBeginning) {
    ModuleBuilder module;
    module.orderList[0] = 2;
    start(module);
    const PlayStatus status = ReadPlayStatus();
    EXPECT_EQ(status.order, 0u);
    EXPECT_EQ(status.pattern, 2u);
    EXPECT_EQ(status.row, 0u);
    EXPECT_EQ(status.speed, 6u);
    EXPECT_EQ(status.tempo, 125u);
}

// F20 plays 12 nominal ticks a second, which is 30 beats a minute.
TEST_F(PlayStatusTest, ShowsTheRowLastReadAndTheTempoPlayed) {
    ModuleBuilder module;
    module.songLength = 2;
    module.orderList = {3, 1};
    module.setCell(1, 0, 0, {0, 0, 0xF, 0x20});
    module.setCell(1, 0, 1, {0, 0, 0xF, 0x04});
    start(module);
    runTicks(64 * 6 + 4 + 1);
    const PlayStatus status = ReadPlayStatus();
    EXPECT_EQ(status.order, 1u);
    EXPECT_EQ(status.songLength, 2u);
    EXPECT_EQ(status.pattern, 1u);
    EXPECT_EQ(status.row, 1u);
    EXPECT_EQ(status.speed, 4u);
    EXPECT_EQ(status.tempo, 30u);
}

TEST(PlayStatusLine, GivesEveryFieldAndBothTimes) {
    const PlayStatus status{.order = 2, .songLength = 12, .pattern = 5, .row = 7, .speed = 6, .tempo = 125};
    EXPECT_EQ(StatusLine(status, 72.34, 165.0),
              "order 2/12  pattern 5  row  7  speed 6  tempo 125  1:12.3 / 2:45.0");
}

}  // namespace
}  // namespace music_test
