// The GF1's port offsets from its base port 2X0h, its register numbers and the bits of its control
// registers.
#pragma once
#include <cstdint>

namespace pc::gf1 {

// Offsets from the base port.
constexpr uint16_t kMixControlPort = 0x000;
constexpr uint16_t kIrqStatusPort = 0x006;
constexpr uint16_t kVoiceSelectPort = 0x102;
constexpr uint16_t kRegisterSelectPort = 0x103;
constexpr uint16_t kDataLowPort = 0x104;
constexpr uint16_t kDataHighPort = 0x105;
constexpr uint16_t kDramDataPort = 0x107;

// Register numbers as written. Voice registers and the active-voice count read back at number + 80h,
// the IRQ source only there; the other global registers read back at their own numbers.
constexpr uint8_t kVoiceControl = 0x00;
constexpr uint8_t kFrequency = 0x01;
constexpr uint8_t kStartHigh = 0x02;
constexpr uint8_t kStartLow = 0x03;
constexpr uint8_t kEndHigh = 0x04;
constexpr uint8_t kEndLow = 0x05;
constexpr uint8_t kRampRate = 0x06;
constexpr uint8_t kRampStart = 0x07;
constexpr uint8_t kRampEnd = 0x08;
constexpr uint8_t kVolume = 0x09;
constexpr uint8_t kPositionHigh = 0x0A;
constexpr uint8_t kPositionLow = 0x0B;
constexpr uint8_t kPan = 0x0C;
constexpr uint8_t kVolumeControl = 0x0D;
constexpr uint8_t kActiveVoices = 0x0E;
constexpr uint8_t kIrqSource = 0x0F;
constexpr uint8_t kDmaControl = 0x41;
constexpr uint8_t kDramAddressLow = 0x43;
constexpr uint8_t kDramAddressHigh = 0x44;
constexpr uint8_t kTimerControl = 0x45;
constexpr uint8_t kSamplingControl = 0x49;
constexpr uint8_t kReset = 0x4C;
constexpr uint8_t kReadOffset = 0x80;

// Registers that take a whole 16-bit word; the others take the data-high byte.
constexpr bool IsWordRegister(uint8_t reg) {
    return (reg >= kFrequency && reg <= kEndLow) || reg == kVolume || reg == kPositionHigh ||
           reg == kPositionLow || reg == kDramAddressLow;
}

// Voice control (00h) and volume control (0Dh) share this layout; bit 2 is 16-bit samples in the
// first and roll-over in the second.
constexpr uint8_t kStopped = 0x01;
constexpr uint8_t kStop = 0x02;
constexpr uint8_t kRollover = 0x04;
constexpr uint8_t kLoop = 0x08;
constexpr uint8_t kBidirectional = 0x10;
constexpr uint8_t kIrqEnable = 0x20;
constexpr uint8_t kBackward = 0x40;
constexpr uint8_t kIrqPending = 0x80;

// Reset register (4Ch).
constexpr uint8_t kRun = 0x01;
constexpr uint8_t kDacEnable = 0x02;
constexpr uint8_t kMasterIrqEnable = 0x04;
constexpr uint8_t kResetBits = kRun | kDacEnable | kMasterIrqEnable;

// Mix control (base+0).
constexpr uint8_t kLineInOff = 0x01;
constexpr uint8_t kLineOutOff = 0x02;

// Values made of those bits.
constexpr uint8_t kStopVoice = kStopped | kStop;          // voice control and volume control
constexpr uint8_t kRampUp = 0x00;                         // volume control
constexpr uint8_t kRampDown = kBackward;                  // volume control
constexpr uint8_t kMixLineOutOn = kLineInOff;             // mix control: line out on, line in off
constexpr uint8_t kMixAllOff = kLineInOff | kLineOutOff;  // mix control: line in and line out off

// IRQ status (base+6).
constexpr uint8_t kWaveIrqStatus = 0x20;
constexpr uint8_t kRampIrqStatus = 0x40;

}  // namespace pc::gf1
