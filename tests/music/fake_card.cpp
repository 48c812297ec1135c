/*
 * Records what the player sends to the card's ports. base+102h selects a voice and base+103h a
 * register, and the value follows as a word on base+104h or a byte on base+105h. Registers 43h and
 * 44h only build a 20-bit DRAM address, and each byte on base+107h is stored there without moving
 * the address. Reads of registers 8Ah and 8Bh are answered from position.
 */
#include "music/fake_card.h"

namespace music_test {

FakeCard::FakeCard() : dram(kDramBytes) {}

std::vector<uint16_t> FakeCard::writesTo(uint8_t voice, uint8_t reg) const {
    std::vector<uint16_t> values;
    for (const RegisterWrite& w : writes) {
        if (w.voice == voice && w.reg == reg) values.push_back(w.value);
    }
    return values;
}

bool FakeCard::IsWordRegister(uint8_t reg) {
    return (reg >= 0x01 && reg <= 0x05) || reg == 0x09 || reg == 0x0A || reg == 0x0B || reg == 0x43;
}

void FakeCard::write(uint16_t value) {
    if (reg_ == 0x43) {
        // 43h sets bits 0 to 15 and 44h sets bits 16 to 19, so 44h = 01h followed by 43h = 2345h
        // gives address 12345h.
        dramAddress_ = (dramAddress_ & 0xF0000) | value;
    } else if (reg_ == 0x44) {
        dramAddress_ = (dramAddress_ & 0xFFFF) | (value & 0x0F) << 16;
    } else {
        writes.push_back({voice_, reg_, value});
    }
}

uint16_t FakeCard::read() const {
    // The & 31 keeps any selected voice inside the 32 entries.
    if (reg_ == 0x8A) return position[voice_ & 31][0];
    if (reg_ == 0x8B) return position[voice_ & 31][1];
    return 0;
}

uint8_t FakeCard::in8(uint16_t port) {
    if (port == kBase + 0x105) return static_cast<uint8_t>(read() >> 8);
    return 0;
}

void FakeCard::out8(uint16_t port, uint8_t value) {
    switch (port - kBase) {
        case 0x000:
            mixControl.push_back(value);
            break;
        case 0x102:
            voice_ = value;
            break;
        case 0x103:
            reg_ = value;
            break;
        case 0x105:
            write(value);
            break;
        case 0x107:
            dram[dramAddress_ % kDramBytes] = value;
            ++dramWrites;
            break;
        default:
            break;
    }
}

uint16_t FakeCard::in16(uint16_t port) {
    return port == kBase + 0x104 ? read() : 0;
}

// A word for an 8-bit register arrives as its high byte, as on the card.
void FakeCard::out16(uint16_t port, uint16_t value) {
    if (port != kBase + 0x104) return;
    write(IsWordRegister(reg_) ? value : static_cast<uint16_t>(value >> 8));
}

}  // namespace music_test
