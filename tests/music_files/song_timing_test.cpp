// Play time until the song loops, by the player's tick clock, speeds, tempos, breaks and jumps.
#include <gtest/gtest.h>

#include "song_timing.h"

namespace modcompose {
namespace {

// Seconds per tick at the default tempo: 1209 / 1193182 s per interrupt, 0CCCCCCCh / 2^32 ticks each.
const double kDefaultTick = 1209.0 / 1193182.0 * 4294967296.0 / 0x0CCCCCCC;

Song SongOf(int patterns, std::vector<int> order, int restart = 0) {
    Song song;
    song.channels = 4;
    song.order = std::move(order);
    song.restartPosition = restart;
    for (int p = 0; p < patterns; ++p) song.patterns.push_back({"p", std::vector<Row>(64, Row(4))});
    return song;
}

void Put(Song& song, int pattern, int row, int channel, uint8_t effect, uint8_t param) {
    song.patterns[pattern].rows[row][channel] = Cell{0, 0, effect, param};
}

TEST(SongTiming, APatternAtTheDefaultSpeedTakesAbout778Seconds) {
    const Song song = SongOf(1, {0});
    EXPECT_NEAR(PlaySeconds(song), 7.78, 0.005);
    EXPECT_DOUBLE_EQ(PlaySeconds(song), 64 * 6 * kDefaultTick);
}

TEST(SongTiming, SpeedAndTempoEffects) {
    const struct {
        uint8_t param;
        double rowSeconds;
    } cases[] = {
        {0x03, 3 * kDefaultTick},   // speed 3
        {0x1F, 31 * kDefaultTick},  // speed 31
        {0x7D, 6 * kDefaultTick},   // tempo 125: 50 ticks a second, as at start
        {0x7F, 6 * kDefaultTick},   // tempo 127 also gives 50
        {0x20, 6 * 1209.0 / 1193182.0 * 4294967296.0 / 51539607},  // tempo 32: 12 ticks a second
        {0x00, 6 * kDefaultTick},                                  // F00 changes nothing
    };
    for (const auto& c : cases) {
        Song song = SongOf(1, {0});
        Put(song, 0, 0, 2, 0xF, c.param);
        EXPECT_NEAR(PlaySeconds(song), 64 * c.rowSeconds, 1e-9) << std::hex << int(c.param);
    }
}

TEST(SongTiming, BreaksJumpsAndTheRestartPositionEndThePlayWhereARowComesAgain) {
    const struct {
        const char* what;
        int patterns;
        std::vector<int> order;
        int restart;
        int breakPattern, breakRow;
        uint8_t effect, param;
        int rows;
    } cases[] = {
        {"break after row 15", 2, {0, 1}, 0, 0, 15, 0xD, 0x00, 16 + 64},
        {"break into row 32", 2, {0, 1}, 0, 0, 0, 0xD, 0x32, 1 + 32},
        {"jump back from row 31", 3, {0, 1, 2}, 0, 1, 31, 0xB, 0x00, 64 + 32},
        {"jump beyond the song goes to the restart", 2, {0, 1}, 1, 1, 0, 0xB, 0x05, 64 + 1},
        {"restart after the last entry", 2, {0, 1, 1}, 1, 0, 0, 0x0, 0x00, 3 * 64},
    };
    for (const auto& c : cases) {
        Song song = SongOf(c.patterns, c.order, c.restart);
        Put(song, c.breakPattern, c.breakRow, 3, c.effect, c.param);
        EXPECT_NEAR(PlaySeconds(song), c.rows * 6 * kDefaultTick, 1e-9) << c.what;
    }
}

}  // namespace
}  // namespace modcompose
