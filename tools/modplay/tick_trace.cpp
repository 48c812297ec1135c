/*
 * Logs the player's state from the timer interrupt. install puts Handler on vector 8. Handler runs
 * the player's TimerHandler first and then, when subTick is 0, has the installed trace append one
 * line. A single static pointer links the static handler to its trace, and close and the
 * destructor clear it so the handler stops writing.
 */
#include "tick_trace.h"

#include <cinttypes>
#include <cstdio>

#include "music/player_state.h"
#include "music/sequencer.h"
#include "pc/platform.h"

namespace {

TickTrace* installedTrace = nullptr;

}  // namespace

bool TickTrace::open(const std::filesystem::path& file) {
    return file_.open(file);
}

void TickTrace::install() {
    installedTrace = this;
    pc::WriteInterruptVector(8, &TickTrace::Handler);
}

bool TickTrace::close() {
    if (installedTrace == this) installedTrace = nullptr;
    return file_.close();
}

TickTrace::~TickTrace() {
    if (installedTrace == this) installedTrace = nullptr;
}

void TickTrace::Handler() {
    TimerHandler();
    // Written only on interrupts after which subTick is back at 0.
    if (installedTrace && PlayerState.subTick == 0) installedTrace->writeTick();
}

void TickTrace::writeTick() {
    const PlayerRecord& p = PlayerState;
    char field[64];
    // ticks_ counts from 1, and the increment is printed as eight uppercase hex digits.
    std::snprintf(field, sizeof field, "%" PRIu64 " %u %u %u %08" PRIX32, ++ticks_, p.orderPosition, p.row,
                  p.speed, p.tickIncrement);
    std::string line = field;
    for (uint16_t k = 0; k < p.channelCount; ++k) {
        const ChannelState& c = p.channels[k];
        std::snprintf(field, sizeof field, " %u:%u:%u:%u", c.sampleNumber, c.period, c.frequency, c.volume);
        line += field;
    }
    file_.write(line + '\n');
}
