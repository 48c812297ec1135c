#include "tick_trace.h"

#include <cinttypes>

#include "music/player_state.h"
#include "music/sequencer.h"
#include "pc/platform.h"

namespace {

TickTrace* installedTrace = nullptr;

}  // namespace

bool TickTrace::open(const std::filesystem::path& file) {
    file_ = std::fopen(file.c_str(), "w");
    return file_ != nullptr;
}

void TickTrace::install() {
    installedTrace = this;
    pc::WriteInterruptVector(8, &TickTrace::Handler);
}

TickTrace::~TickTrace() {
    if (installedTrace == this) installedTrace = nullptr;
    if (file_) std::fclose(file_);
}

void TickTrace::Handler() {
    TimerHandler();
    if (installedTrace && PlayerState.subTick == 0) installedTrace->writeTick();
}

void TickTrace::writeTick() {
    const PlayerRecord& p = PlayerState;
    std::fprintf(file_, "%" PRIu64 " %u %u %u %08" PRIX32, ++ticks_, p.orderPosition, p.row, p.speed,
                 p.tickIncrement);
    for (uint16_t k = 0; k < p.channelCount; ++k) {
        const ChannelState& c = p.channels[k];
        std::fprintf(file_, " %u:%u:%u:%u", c.sampleNumber, c.period, c.frequency, c.volume);
    }
    std::fputc('\n', file_);
}
