// Resetting the card for a module and giving the timer and the voices back at the end.
#include "music/card_tables.h"
#include "music/gf1_ports.h"
#include "music/music_control.h"
#include "music/player_state.h"
#include "music/timer_rate.h"
#include "pc/platform.h"

namespace {

constexpr uint8_t kResetHold = 0x00;
constexpr uint8_t kResetRun = 0x01;
constexpr uint8_t kResetRunWithDac = 0x07;
constexpr uint8_t kTwentyVoices = 0xC0 + 20 - 1;
constexpr uint8_t kRampRate = 0x3F;
constexpr uint8_t kAllVoices = 32;
constexpr uint8_t kPlayedVoices = 20;

// Reads that clear what the card may have pending; the values are not used.
void ReadPendingFlags() {
    gf1::ReadByteRegister(gf1::kDmaControl);
    gf1::ReadByteRegister(gf1::kSamplingControl);
    gf1::ReadByteRegister(gf1::kIrqSource | gf1::kReadVoiceRegister);
}

void StopVoice(uint8_t voice) {
    gf1::SelectVoice(voice);
    gf1::WriteByteRegister(gf1::kVoiceControl, gf1::kStopVoice);
    gf1::WriteByteRegister(gf1::kVolumeControl, gf1::kStopVoice);
}

}  // namespace

void InitCard() {
    BuildFrequencyTable();
    gf1::WriteByteRegister(gf1::kReset, kResetHold);
    gf1::Settle();
    gf1::WriteByteRegister(gf1::kReset, kResetRun);
    gf1::Settle();
    gf1::WriteByteRegister(gf1::kDmaControl, 0);
    gf1::WriteByteRegister(gf1::kTimerControl, 0);
    gf1::WriteByteRegister(gf1::kSamplingControl, 0);
    gf1::WriteByteRegister(gf1::kActiveVoices, kTwentyVoices);
    gf1::ReadIrqStatus();
    ReadPendingFlags();
    for (int voice = kAllVoices - 1; voice >= 0; --voice) StopVoice(static_cast<uint8_t>(voice));
    ReadPendingFlags();
    gf1::WriteByteRegister(gf1::kReset, kResetRunWithDac);
    for (uint8_t voice = 0; voice < kPlayedVoices; ++voice) {
        gf1::SelectVoice(voice);
        gf1::WriteByteRegister(gf1::kRampRate, kRampRate);
        gf1::WriteWordRegister(gf1::kCurrentVolume, VolumeTable[0]);
    }
}

void StopPlayback() {
    pc::cli();
    gf1::WriteMixControl(gf1::kMixAllOff);
    SetTimerDivisor(kSystemTimerDivisor);
    pc::WriteInterruptVector(kTimerVector, PlayerState.previousTimerVector);
    pc::sti();
    for (int voice = kPlayedVoices - 1; voice >= 0; --voice) StopVoice(static_cast<uint8_t>(voice));
}
