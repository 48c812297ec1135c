// Resetting the card for a module and giving the timer and the voices back at the end.
#include "music/card_tables.h"
#include "music/gf1_ports.h"
#include "music/music_control.h"
#include "music/player_state.h"
#include "music/timer_rate.h"
#include "pc/platform.h"

namespace gf1 = pc::gf1;

namespace {

constexpr uint8_t kResetHold = 0x00;
constexpr uint8_t kResetRunning = gf1::kRun | gf1::kDacEnable | gf1::kMasterIrqEnable;
constexpr uint8_t kAllVoices = 32;
constexpr uint8_t kPlayedVoices = 20;
// For 20 voices this is C0h | 13h = D3h.
constexpr uint8_t kPlayedVoicesValue = 0xC0 | (kPlayedVoices - 1);  // bits 7..6 set, count - 1
constexpr uint8_t kFastestRampRate = 0x3F;                          // a step of 63 every frame

// Reads that clear what the card may have pending; the values are not used.
void ReadPendingFlags() {
    gus::ReadByteRegister(gf1::kDmaControl);
    gus::ReadByteRegister(gf1::kSamplingControl);
    gus::ReadByteRegister(gf1::kIrqSource | gf1::kReadOffset);
}

void StopVoice(uint8_t voice) {
    gus::SelectVoice(voice);
    gus::WriteByteRegister(gf1::kVoiceControl, gf1::kStopVoice);
    gus::WriteByteRegister(gf1::kVolumeControl, gf1::kStopVoice);
}

}  // namespace

// Builds the frequency table first. It then holds the card in reset and releases it, clears DMA,
// timer and sampling control, and sets 20 active voices. Pending flags are read before and after
// all 32 voices are stopped. Only after that are the DAC and IRQs switched on, and the 20 played
// voices are parked at the silent volume with the fastest ramp.
void InitCard() {
    BuildFrequencyTable();
    gus::WriteByteRegister(gf1::kReset, kResetHold);
    // Settle reads the mix control port six times between the two reset writes.
    gus::Settle();
    gus::WriteByteRegister(gf1::kReset, gf1::kRun);
    gus::Settle();
    gus::WriteByteRegister(gf1::kDmaControl, 0);
    gus::WriteByteRegister(gf1::kTimerControl, 0);
    gus::WriteByteRegister(gf1::kSamplingControl, 0);
    gus::WriteByteRegister(gf1::kActiveVoices, kPlayedVoicesValue);
    gus::ReadIrqStatus();
    ReadPendingFlags();
    for (int voice = kAllVoices - 1; voice >= 0; --voice) StopVoice(static_cast<uint8_t>(voice));
    ReadPendingFlags();
    // The DAC and the master IRQ are enabled only after every voice is stopped and the pending
    // flags are read again.
    gus::WriteByteRegister(gf1::kReset, kResetRunning);
    for (uint8_t voice = 0; voice < kPlayedVoices; ++voice) {
        gus::SelectVoice(voice);
        gus::WriteByteRegister(gf1::kRampRate, kFastestRampRate);
        gus::WriteWordRegister(gf1::kVolume, VolumeTable[0]);
    }
}

// Interrupts stay off while the mix is muted, the timer divisor is restored and the saved vector
// is put back, so the timer interrupt cannot arrive while these steps are half done; the voices
// are stopped after interrupts are back on.
void StopPlayback() {
    pc::cli();
    gus::WriteMixControl(gf1::kMixAllOff);
    SetTimerDivisor(kSystemTimerDivisor);
    pc::WriteInterruptVector(pc::kTimerVector, PlayerState.previousTimerVector);
    pc::sti();
    for (int voice = kPlayedVoices - 1; voice >= 0; --voice) StopVoice(static_cast<uint8_t>(voice));
}
