// Resetting the card for a module and giving the timer and the voices back at the end.
#include "music/card_tables.h"
#include "music/gf1_ports.h"
#include "music/music_control.h"
#include "music/player_state.h"
#include "music/timer_rate.h"
#include "pc/platform.h"

namespace {

constexpr uint8_t kResetHold = 0x00;
constexpr uint8_t kResetRunning = gf1::kRun | gf1::kDacEnable | gf1::kMasterIrqEnable;
constexpr uint8_t kAllVoices = 32;
constexpr uint8_t kPlayedVoices = 20;
constexpr uint8_t kPlayedVoicesValue = 0xC0 | (kPlayedVoices - 1);  // bits 7..6 set, count - 1
constexpr uint8_t kFastestRampRate = 0x3F;                          // a step of 63 every frame

// Reads that clear what the card may have pending; the values are not used.
void ReadPendingFlags() {
    gf1::ReadByteRegister(gf1::kDmaControl);
    gf1::ReadByteRegister(gf1::kSamplingControl);
    gf1::ReadByteRegister(gf1::kIrqSource | gf1::kReadOffset);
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
    gf1::WriteByteRegister(gf1::kReset, gf1::kRun);
    gf1::Settle();
    gf1::WriteByteRegister(gf1::kDmaControl, 0);
    gf1::WriteByteRegister(gf1::kTimerControl, 0);
    gf1::WriteByteRegister(gf1::kSamplingControl, 0);
    gf1::WriteByteRegister(gf1::kActiveVoices, kPlayedVoicesValue);
    gf1::ReadIrqStatus();
    ReadPendingFlags();
    for (int voice = kAllVoices - 1; voice >= 0; --voice) StopVoice(static_cast<uint8_t>(voice));
    ReadPendingFlags();
    gf1::WriteByteRegister(gf1::kReset, kResetRunning);
    for (uint8_t voice = 0; voice < kPlayedVoices; ++voice) {
        gf1::SelectVoice(voice);
        gf1::WriteByteRegister(gf1::kRampRate, kFastestRampRate);
        gf1::WriteWordRegister(gf1::kVolume, VolumeTable[0]);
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
