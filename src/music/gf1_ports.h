// Register access on the UltraSound at GusPort: voice and register select, 8- and 16-bit data, the
// settling reads, card addresses in register pairs and single DRAM bytes.
#pragma once
#include <cstdint>

namespace gf1 {

constexpr uint8_t kVoiceControl = 0x00;
constexpr uint8_t kFrequencyControl = 0x01;
constexpr uint8_t kStartAddressHigh = 0x02;
constexpr uint8_t kEndAddressHigh = 0x04;
constexpr uint8_t kRampRate = 0x06;
constexpr uint8_t kRampStart = 0x07;
constexpr uint8_t kRampEnd = 0x08;
constexpr uint8_t kCurrentVolume = 0x09;
constexpr uint8_t kCurrentAddressHigh = 0x0A;
constexpr uint8_t kCurrentAddressLow = 0x0B;
constexpr uint8_t kPanPosition = 0x0C;
constexpr uint8_t kVolumeControl = 0x0D;
constexpr uint8_t kActiveVoices = 0x0E;
constexpr uint8_t kIrqSource = 0x0F;
constexpr uint8_t kDmaControl = 0x41;
constexpr uint8_t kDramAddressLow = 0x43;
constexpr uint8_t kDramAddressHigh = 0x44;
constexpr uint8_t kTimerControl = 0x45;
constexpr uint8_t kSamplingControl = 0x49;
constexpr uint8_t kReset = 0x4C;
constexpr uint8_t kReadVoiceRegister = 0x80;

constexpr uint8_t kStopVoice = 0x03;     // voice control and volume control: stopped
constexpr uint8_t kRampUp = 0x00;        // volume control
constexpr uint8_t kRampDown = 0x40;      // volume control
constexpr uint8_t kMixLineOutOn = 0x01;  // mix control: line out on, line in off
constexpr uint8_t kMixAllOff = 0x03;     // mix control: line in and line out off

void SelectVoice(uint8_t voice);
void WriteByteRegister(uint8_t reg, uint8_t value);
// A 16-bit write; an 8-bit register takes the word's high byte.
void WriteWordRegister(uint8_t reg, uint16_t value);
uint8_t ReadByteRegister(uint8_t reg);
uint16_t ReadWordRegister(uint8_t reg);
// Six reads of the mix control port: time for the card to take a voice control write.
void Settle();
void WriteMixControl(uint8_t value);
uint8_t ReadIrqStatus();
// A card address into a high/low register pair (high register number given), fraction 0.
void WriteAddress(uint8_t highRegister, uint32_t address);
void WriteDramByte(uint32_t address, uint8_t value);

}  // namespace gf1
