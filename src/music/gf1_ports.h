// Register access on the UltraSound at GusPort: voice and register select, 8- and 16-bit data, the
// settling reads, card addresses in register pairs and single DRAM bytes.
#pragma once
#include <cstdint>

#include "pc/gf1/gf1_registers.h"

// The card's register numbers, port offsets and bits are pc::gf1's; these are the player's ways of
// writing and reading them at GusPort.
namespace gus {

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

}  // namespace gus
