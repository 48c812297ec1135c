// The card's ports and registers: DRAM access, 8- and 16-bit data, read-back, active voices.
#include <gtest/gtest.h>

#include "gf1/card_ports.h"

namespace {

using gf1_test::CardPorts;

constexpr uint16_t kBase = 0x220;

class Gf1Registers : public ::testing::Test {
  protected:
    // No startCard here: every test starts from a freshly built card.
    pc::Gf1 card{kBase};
    CardPorts<pc::Gf1> ports{card, kBase};
};

TEST_F(Gf1Registers, DramBytesReadBackAtTheirOwnAddresses) {
    // The addresses sit on both sides of each 64K boundary and at the top of the 1 MB space.
    const uint32_t addresses[] = {0x00000, 0x00001, 0x0FFFF, 0x10000, 0x12345, 0xFFFFF};
    for (size_t i = 0; i < std::size(addresses); ++i)
        ports.pokeDram(addresses[i], static_cast<uint8_t>(0xA0 + i));
    for (size_t i = 0; i < std::size(addresses); ++i) {
        EXPECT_EQ(ports.peekDram(addresses[i]), 0xA0 + i) << std::hex << addresses[i];
    }
    // 0x02345 shares its low 16 bits with 0x12345 but reads 0, so the bank bits are not aliased.
    EXPECT_EQ(ports.peekDram(0x02345), 0) << "address bits 16 and up come from 44h";
}

TEST_F(Gf1Registers, DramAddressIsNotIncrementedByAccess) {
    // pokeDram leaves the DRAM address at 500h; the byte written straight to the data port at base
    // + 107h replaces 11h there and does not move on to 501h.
    ports.pokeDram(0x500, 0x11);
    card.out8(kBase + 0x107, 0x22);
    EXPECT_EQ(card.in8(kBase + 0x107), 0x22);
    EXPECT_EQ(ports.peekDram(0x501), 0x00);
}

TEST_F(Gf1Registers, WordRegistersTakeOneWordOrLowThenHighBytes) {
    ports.selectVoice(3);
    ports.write16(0x01, 0x1234);
    EXPECT_EQ(ports.read16(0x81), 0x1234);

    // Register select 09h goes to base + 103h, then data low to base + 104h and data high to base
    // + 105h.
    card.out8(kBase + 0x103, 0x09);
    card.out8(kBase + 0x104, 0x80);
    card.out8(kBase + 0x105, 0xC3);
    EXPECT_EQ(ports.read16(0x89), 0xC380);
    EXPECT_EQ(ports.read8(0x89), 0xC3) << "a byte read of data high gives bits 15..8";
}

TEST_F(Gf1Registers, ByteRegistersTakeTheHighByteOfAWordWrite) {
    ports.selectVoice(5);
    // The low bytes 20h and 80h are dropped.
    ports.write16(0x07, 0x4E20);
    ports.write16(0x08, 0xDF80);
    EXPECT_EQ(ports.read8(0x87), 0x4E);
    EXPECT_EQ(ports.read8(0x88), 0xDF);
}

TEST_F(Gf1Registers, VoiceRegistersBelongToTheSelectedVoice) {
    ports.selectVoice(1);
    ports.write8(0x0C, 3);
    ports.selectVoice(2);
    ports.write8(0x0C, 12);
    ports.selectVoice(1);
    EXPECT_EQ(ports.read8(0x8C), 3);
    ports.selectVoice(2);
    EXPECT_EQ(ports.read8(0x8C), 12);
}

TEST_F(Gf1Registers, AddressRegistersReadBackWithTheirFractionBits) {
    ports.selectVoice(0);
    ports.setAddress(0x0A, 0xABCDE, 0x1FF);
    // 8Ah reads address bits 19..7, and 8Bh reads bits 6..0 above the 9-bit fraction: 0xABCDE >> 7
    // is 1579h.
    EXPECT_EQ(ports.read16(0x8A), 0xABCDE >> 7);
    EXPECT_EQ(ports.read16(0x8B), (0xABCDE & 0x7F) << 9 | 0x1FF);
    ports.setAddress(0x04, 0x12345, 0x1FF);
    // Start and end keep only the top four fraction bits, so 1FFh reads back as 1E0h.
    EXPECT_EQ(ports.read16(0x85), (0x12345 & 0x7F) << 9 | 0x1E0) << "start and end keep a 4-bit fraction";
}

TEST_F(Gf1Registers, VolumeReadsBackWithoutItsLowNibble) {
    ports.selectVoice(0);
    ports.write16(0x09, 0x4E2F);
    EXPECT_EQ(ports.read16(0x89), 0x4E20);
}

TEST_F(Gf1Registers, WritesToReadNumbersChangeNothing) {
    ports.selectVoice(0);
    ports.write16(0x01, 0x0400);
    // 81h is the read number of 01h, and a write to it is ignored.
    ports.write16(0x81, 0x0800);
    EXPECT_EQ(ports.read16(0x81), 0x0400);
}

TEST_F(Gf1Registers, ControlWritesKeepSevenBitsAndThePendingFlagOnlyWithIrqEnable) {
    struct Case {
        uint8_t written;
        uint8_t readBack;
    };
    // Pending bit 80h survives only with IRQ enable 20h: 80h alone reads 00h, and A0h reads A0h.
    const Case cases[] = {{0x03, 0x03}, {0x08, 0x08}, {0x80, 0x00}, {0xA0, 0xA0}, {0x20, 0x20}};
    ports.selectVoice(4);
    for (const Case& c : cases) {
        ports.write8(0x00, c.written);
        EXPECT_EQ(ports.read8(0x80), c.readBack) << std::hex << int{c.written};
        ports.write8(0x0D, c.written);
        EXPECT_EQ(ports.read8(0x8D), c.readBack) << std::hex << int{c.written};
    }
}

TEST_F(Gf1Registers, IrqSourceNamesThePendingVoiceOnceAndStatusShowsIt) {
    ports.selectVoice(6);
    // A3h sets the stop bits together with IRQ enable and pending, raising the wave IRQ at once.
    ports.write8(0x00, 0xA3);
    EXPECT_EQ(card.in8(kBase + 0x06) & 0x60, 0x20);
    // Bits 5 and 6 are high, with the voice number below them.
    EXPECT_EQ(ports.read8(0x8F), 0x20 | 0x40 | 6) << "bit 7 low: wave IRQ of voice 6";
    EXPECT_EQ(ports.read8(0x8F), 0xE0) << "reading cleared it";
    EXPECT_EQ(card.in8(kBase + 0x06) & 0x60, 0);
}

TEST_F(Gf1Registers, ActiveVoicesSetTheOutputRate) {
    struct Case {
        uint8_t written;
        int voices;
        double rate;
    };
    // Each rate equals 617400 / voices: 44100 * 14 = 617400, and 617400 / 24 = 25725.
    const Case cases[] = {{0xD3, 20, 30870},
                          {0xCD, 14, 44100},
                          {0xDF, 32, 19293.75},
                          {0xD7, 24, 25725},
                          {0xC0, 14, 44100}};  // fewer than 14 count as 14
    for (const Case& c : cases) {
        ports.write8(0x0E, c.written);
        EXPECT_EQ(card.activeVoices(), c.voices) << std::hex << int{c.written};
        EXPECT_DOUBLE_EQ(card.outputRate(), c.rate);
        // Reads back the effective count, so C0h reads back as CDh.
        EXPECT_EQ(ports.read8(0x8E), 0xC0 | (c.voices - 1));
    }
}

TEST_F(Gf1Registers, ResetRegisterTakesOnlyTheRunBitWhileLeavingReset) {
    // The first 07h after reset takes only bit 0; the second, written while running, takes every
    // bit.
    ports.write8(0x4C, 0x07);
    EXPECT_EQ(ports.read8(0x4C), 0x01);
    ports.write8(0x4C, 0x07);
    EXPECT_EQ(ports.read8(0x4C), 0x07);
}

TEST_F(Gf1Registers, SelectPortsReadBackAndMixControlReadsOpenBus) {
    // 102h and 103h are the voice and register select ports; mix control at the base port reads
    // FFh.
    card.out8(kBase + 0x102, 0x13);
    card.out8(kBase + 0x103, 0x8A);
    EXPECT_EQ(card.in8(kBase + 0x102), 0x13);
    EXPECT_EQ(card.in8(kBase + 0x103), 0x8A);
    card.out8(kBase, 0x01);
    EXPECT_EQ(card.in8(kBase), 0xFF);
}

}  // namespace
