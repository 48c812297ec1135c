/*
 * Builds the live status line. ReadPlayStatus copies the position, speed and tempo out of
 * PlayerState between cli and sti, so the timer interrupt cannot change them midway. StatusLine
 * formats them with the elapsed and song times.
 */
#include "play_status.h"

#include <cmath>
#include <cstdio>

#include "music/player_state.h"
#include "pc/platform.h"

namespace {

constexpr double kTicksPerBeatMinute = 2.5;  // 50 ticks a second is 125 beats a minute
// One full turn of the 32-bit phase, 2^32.
constexpr double kPhaseSteps = 4294967296.0;
constexpr double kNominalInterruptsPerSecond = 1000;

// The nominal ticks per second N behind the increment floor(N x 2^32 / 1000).
unsigned NominalTicksPerSecond(uint32_t tickIncrement) {
    // The ceil undoes the floor. For N = 50 the increment is floor(214748364.8) = 214748364, and
    // 214748364 x 1000 / 2^32 is just under 50, which ceil brings back to 50.
    return static_cast<unsigned>(std::ceil(tickIncrement * kNominalInterruptsPerSecond / kPhaseSteps));
}

std::string MinutesAndSeconds(double seconds) {
    // Truncates to tenths: 165.07 s is 1650 tenths, printed as 2:45.0.
    const auto tenths = static_cast<long>(seconds * 10);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld.%ld", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

}  // namespace

// Before the first row the song stands at its first entry and row.
PlayStatus ReadPlayStatus() {
    pc::cli();
    const PlayerRecord& player = PlayerState;
    PlayStatus status;
    // orderPosition and row stand one past what was last read, so both step back by one; a zero
    // orderPosition means nothing has been read yet.
    const bool started = player.orderPosition != 0;
    status.order = started ? static_cast<uint8_t>(player.orderPosition - 1) : 0;
    status.songLength = player.songLength;
    // The modulo keeps the lookup inside orderList whatever order holds.
    status.pattern = player.orderList[status.order % player.orderList.size()];
    status.row = started ? player.row - 1u : 0;
    status.speed = player.speed;
    // For 50 nominal ticks a second this gives 50 x 2.5 = 125.
    status.tempo = static_cast<unsigned>(NominalTicksPerSecond(player.tickIncrement) * kTicksPerBeatMinute);
    pc::sti();
    return status;
}

std::string StatusLine(const PlayStatus& status, double elapsedSeconds, double songSeconds) {
    char text[128];
    std::snprintf(text, sizeof text, "order %u/%u  pattern %u  row %2u  speed %u  tempo %u  %s / %s",
                  status.order, status.songLength, status.pattern, status.row, status.speed, status.tempo,
                  MinutesAndSeconds(elapsedSeconds).c_str(), MinutesAndSeconds(songSeconds).c_str());
    return text;
}
