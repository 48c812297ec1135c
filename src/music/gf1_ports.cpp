/*
 * Wraps the card's I/O ports, all at offsets from GusPort. A register access first writes the
 * register number to the select port, then moves a byte through the high data port or a word
 * through the low data port, so the selection must not change between those two steps. Voice
 * registers act on the voice chosen last with SelectVoice.
 */
#include "music/gf1_ports.h"

#include "pc/platform.h"
#include "shell/switches.h"

namespace gus {

using namespace pc::gf1;
namespace {

constexpr int kSettleReads = 6;

uint16_t Port(uint16_t offset) {
    return static_cast<uint16_t>(GusPort + offset);
}

void SelectRegister(uint8_t reg) {
    pc::outb(Port(kRegisterSelectPort), reg);
}

}  // namespace

void SelectVoice(uint8_t voice) {
    pc::outb(Port(kVoiceSelectPort), voice);
}

void WriteByteRegister(uint8_t reg, uint8_t value) {
    SelectRegister(reg);
    pc::outb(Port(kDataHighPort), value);
}

void WriteWordRegister(uint8_t reg, uint16_t value) {
    SelectRegister(reg);
    pc::outw(Port(kDataLowPort), value);
}

uint8_t ReadByteRegister(uint8_t reg) {
    SelectRegister(reg);
    return pc::inb(Port(kDataHighPort));
}

uint16_t ReadWordRegister(uint8_t reg) {
    SelectRegister(reg);
    return pc::inw(Port(kDataLowPort));
}

void Settle() {
    for (int i = 0; i < kSettleReads; ++i) pc::inb(Port(kMixControlPort));
}

void WriteMixControl(uint8_t value) {
    pc::outb(Port(kMixControlPort), value);
}

uint8_t ReadIrqStatus() {
    return pc::inb(Port(kIrqStatusPort));
}

// High register: address bits 19..7 in bits 12..0; low register: address bits 6..0 in bits 15..9.
void WriteAddress(uint8_t highRegister, uint32_t address) {
    // For address 12345h, the high register gets 12345h >> 7 = 246h and the low register, at
    // highRegister + 1, gets 45h << 9 = 8A00h.
    WriteWordRegister(highRegister, static_cast<uint16_t>(address >> 7));
    WriteWordRegister(static_cast<uint8_t>(highRegister + 1), static_cast<uint16_t>((address & 0x7F) << 9));
}

void WriteDramByte(uint32_t address, uint8_t value) {
    // The DRAM address is set as a low word of bits 15..0 and a byte of bits 23..16 before the
    // data port takes the byte.
    WriteWordRegister(kDramAddressLow, static_cast<uint16_t>(address));
    WriteByteRegister(kDramAddressHigh, static_cast<uint8_t>(address >> 16));
    pc::outb(Port(kDramDataPort), value);
}

}  // namespace gus
