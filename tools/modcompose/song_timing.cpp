/*
 * Estimates how long a Song plays before it repeats by walking its rows as the player would,
 * without rendering any sound. PlaySeconds keeps one PlayState across all rows. For each row,
 * ApplyRowEffects updates speed, tempo, jump and break, the row's duration is added, and play
 * moves to the next position. The walk stops at the first (order, row) pair already visited,
 * whatever the speed or tempo are by then.
 */
#include "song_timing.h"

#include <cstdint>
#include <set>
#include <utility>

namespace modcompose {

namespace {

constexpr double kInterruptsPerSecond = 1193182.0 / 1209.0;
constexpr int kDefaultSpeed = 6;
constexpr int kDefaultTicksPerSecond = 50;

double TicksPerSecond(int nominal) {
    // Nominal ticks per second become a truncated 32-bit fixed-point step per timer interrupt. For
    // 50 the step is 214748364, which gives about 49.35 real ticks per second rather than 50.
    const uint64_t increment = (static_cast<uint64_t>(nominal) << 32) / 1000;
    return kInterruptsPerSecond * static_cast<double>(increment) / 4294967296.0;
}

struct Position {
    int order = 0;
    int row = 0;
};

struct PlayState {
    int speed = kDefaultSpeed;
    double ticksPerSecond = TicksPerSecond(kDefaultTicksPerSecond);
    int jumpOrder = -1;  // order entry chosen by Bxx, -1 = the next one
    int breakRow = -1;   // row chosen by Dxx, -1 = no break
};

void ApplyRowEffects(const Row& row, PlayState& state) {
    for (const Cell& cell : row) {
        // Fxx with xx 0 changes nothing. For tempo, F7D (125) gives 125 * 2 / 5 = 50 nominal ticks
        // per second. When several cells set the same effect, the rightmost one wins.
        if (cell.effect == 0xF && cell.param >= 1 && cell.param < 32) state.speed = cell.param;
        if (cell.effect == 0xF && cell.param >= 32) state.ticksPerSecond = TicksPerSecond(cell.param * 2 / 5);
        if (cell.effect == 0xB) state.jumpOrder = cell.param;
        // Dxx holds the row as decimal digits: D32 (0x32) means row 3 * 10 + 2 = 32.
        if (cell.effect == 0xD) state.breakRow = (cell.param >> 4) * 10 + (cell.param & 0x0F);
    }
}

// The order entry the song continues at when it asks for `requested`, as the row tick of the player finds it.
int NextOrder(const Song& song, int requested) {
    const int length = static_cast<int>(song.order.size());
    if (requested < length) return requested;
    // Past the last entry, play continues at the restart position, or at entry 0 when that
    // position is 120 or more.
    return song.restartPosition < 120 ? song.restartPosition : 0;
}

}  // namespace

double PlaySeconds(const Song& song) {
    std::set<std::pair<int, int>> played;
    PlayState state;
    Position at;
    double seconds = 0;
    while (played.insert({at.order, at.row}).second) {
        const Pattern& pattern = song.patterns[song.order[at.order]];
        const Row empty(song.channels);
        // Rows beyond a pattern's stored rows count as empty rows with one blank cell per channel.
        const Row& row = at.row < static_cast<int>(pattern.rows.size()) ? pattern.rows[at.row] : empty;
        ApplyRowEffects(row, state);
        // Each row lasts speed ticks: at speed 6 and about 49.35 ticks per second, a row takes
        // about 0.122 seconds.
        seconds += state.speed / state.ticksPerSecond;
        const bool leaves = state.jumpOrder >= 0 || state.breakRow >= 0 || at.row == kRowsPerPattern - 1;
        if (!leaves) {
            ++at.row;
            continue;
        }
        // A break without a jump goes on to the next order entry. Jump and break are then cleared
        // so that each applies only once.
        at.order = NextOrder(song, state.jumpOrder >= 0 ? state.jumpOrder : at.order + 1);
        at.row = state.breakRow >= 0 ? state.breakRow : 0;
        state.jumpOrder = -1;
        state.breakRow = -1;
    }
    return seconds;
}

}  // namespace modcompose
