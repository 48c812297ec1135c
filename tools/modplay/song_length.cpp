#include "song_length.h"

#include <set>
#include <tuple>

#include "music/player_state.h"
#include "music/sequencer.h"
#include "music/timer_rate.h"
#include "pc/pit.h"

namespace {

// What a row tick read and where it left the song: the same row read again, with the song left in
// the same place, begins the same rows again.
using RowVisit = std::tuple<uint32_t, uint16_t, uint16_t, uint16_t>;

RowVisit VisitAfterRowTick() {
    const PlayerRecord& player = PlayerState;
    const uint32_t rowRead = player.rowPointer - player.channelCount * kCellBytes;
    return {rowRead, player.orderPosition & 0xFF, player.row, player.breakRow};
}

}  // namespace

double SongSeconds() {
    const PlayerRecord saved = PlayerState;
    std::set<RowVisit> visits;
    uint64_t interrupts = 0;
    uint64_t firstRow = 0;
    for (;;) {
        ++interrupts;
        if (!AdvancePhase()) continue;
        const bool rowTick = PlayerState.tickCountdown == 1;
        RunTick();
        if (!rowTick) continue;
        if (visits.empty()) firstRow = interrupts;
        if (!visits.insert(VisitAfterRowTick()).second) break;
    }
    PlayerState = saved;
    return static_cast<double>(interrupts - firstRow) * kPlaybackTimerDivisor / pc::Pit::kInputHz;
}
