// Starting the song and the timer, and the timer interrupt itself.
#include "music/effects.h"
#include "music/gf1_ports.h"
#include "music/music_control.h"
#include "music/player_state.h"
#include "music/sequencer.h"
#include "music/timer_rate.h"
#include "music/voice_output.h"
#include "pc/pic_ports.h"
#include "pc/platform.h"

namespace gf1 = pc::gf1;

namespace {

constexpr uint16_t kChainInterval = 55;  // every 55th interrupt goes on to the system's handler
constexpr uint16_t kTicksPerSecond = 50;
constexpr uint16_t kNoOutputBeforeFirstTick = 20;
constexpr uint16_t kRampDownSubTick = 4;
constexpr uint16_t kUpdateSubTick = 5;
// Past the last row: the first tick enters the first order entry.
constexpr uint16_t kStartRow = kRowsPerPattern;
constexpr uint16_t kStartSpeed = 6;

// The card was reset, so no voice holds a sample: the first sample a channel names is new to it,
// whatever it played before. The remembered effect parameters carry over.
void ClearChannelForStart(ChannelState& channel) {
    channel.frequency = 0;
    channel.volume = 0;
    channel.sampleNumber = 0;
    channel.previousSample = 0;
}

}  // namespace

// Adds the increment to the phase; a carry out of bit 31 makes a tick.
bool AdvancePhase() {
    const uint32_t before = PlayerState.tickPhase;
    PlayerState.tickPhase += PlayerState.tickIncrement;
    return PlayerState.tickPhase < before;
}

void RunTick() {
    PlayerState.subTick = 0;
    --PlayerState.tickCountdown;
    if (PlayerState.tickCountdown == 0) {
        RowTick();
    } else {
        EffectTick();
    }
}

// A pattern break read just before a switch does not carry over: every start is at the first row.
void ResetSong() {
    PlayerState.row = kStartRow;
    PlayerState.orderPosition = 0;
    PlayerState.speed = kStartSpeed;
    PlayerState.tickCountdown = 1;
    PlayerState.breakRow = 0;
}

void StartPlayback() {
    pc::cli();
    PlayerRecord& player = PlayerState;
    player.chainCountdown = kChainInterval;
    for (uint16_t k = 0; k < player.channelCount; ++k) ClearChannelForStart(player.channels[k]);
    player.patternData = pc::DosBlock(player.patternBlock);
    player.previousTimerVector = pc::ReadInterruptVector(pc::kTimerVector);
    pc::WriteInterruptVector(pc::kTimerVector, TimerHandler);
    SetTimerDivisor(kPlaybackTimerDivisor);
    player.tickIncrement = TickIncrementForRate(kTicksPerSecond);
    player.tickPhase = 0;
    player.subTick = kNoOutputBeforeFirstTick;
    gus::WriteMixControl(gf1::kMixLineOutOn);
    pc::sti();
}

void TimerHandler() {
    pc::outb(pc::pic::kCommandPort, pc::pic::kNonSpecificEndOfInterrupt);
    pc::sti();
    ++PlayerState.subTick;
    if (AdvancePhase()) {
        RunTick();
    } else if (PlayerState.subTick == kRampDownSubTick) {
        RampDownVoices();
    } else if (PlayerState.subTick == kUpdateSubTick) {
        UpdateVoices();
    }
    if (--PlayerState.chainCountdown == 0) {
        PlayerState.chainCountdown = kChainInterval;
        PlayerState.previousTimerVector();
    }
}
