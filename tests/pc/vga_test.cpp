/*
 * Checks the emulated VGA register files and the frame composer: CRTC write protection, the
 * attribute controller's index/data flip-flop, DAC auto-increment, planar memory access, and how
 * ComposeFrame turns chained, unchained and split-screen memory into pixels. Tests set registers
 * through the port bus and then inspect the card's state or a frame composed from a chosen start
 * address. Memory row y of mode 13h lands on scanlines 2y and 2y+1.
 */
#include <gtest/gtest.h>

#include "pc/vga/vga_scanout.h"
#include "support/machine_test.h"

namespace {

class VgaTest : public testing_support::MachineTest {
  protected:
    // Writes a CRTC register through the index port 3D4h and the data port 3D5h; the one-argument
    // overload reads it back the same way.
    void crtc(uint8_t index, uint8_t value) {
        machine.ports.out8(0x3D4, index);
        machine.ports.out8(0x3D5, value);
    }
    uint8_t crtc(uint8_t index) {
        machine.ports.out8(0x3D4, index);
        return machine.ports.in8(0x3D5);
    }
    void sequencer(uint8_t index, uint8_t value) {
        // The index goes in the low byte and the value in the high byte of a single word write to
        // 3C4h.
        machine.ports.out16(0x3C4, static_cast<uint16_t>(value << 8 | index));
    }
    void unchain() {  // what the intro mode does after the BIOS mode set
        sequencer(0x04, 0x06);
        crtc(0x14, 0x00);
        crtc(0x17, 0xE3);
    }
    // Composes from the given start address rather than the one the card latched, so a test needs
    // no retrace.
    pc::DisplayImage frame(uint16_t start) {
        pc::DisplayImage image;
        pc::ComposeFrame(machine.vga, start, image);
        return image;
    }
};

TEST_F(VgaTest, ProtectedCrtcRegistersKeepOnlyTheLineCompareBitOfTheOverflow) {
    machine.bios.setVideoMode(0x13);
    // Mode 13h leaves bit 7 of CRTC register 11h set, which write-protects registers 0 to 7.
    ASSERT_TRUE(crtc(0x11) & 0x80);
    crtc(0x00, 0x11);
    crtc(0x07, 0x00);
    EXPECT_EQ(crtc(0x00), 0x5F);
    EXPECT_EQ(crtc(0x07), 0x0F);  // 1Fh with bit 4 cleared
    crtc(0x11, crtc(0x11) & 0x7F);
    crtc(0x00, 0x11);
    EXPECT_EQ(crtc(0x00), 0x11);
}

TEST_F(VgaTest, AttributeControllerAlternatesIndexAndDataUntilStatusIsRead) {
    machine.bios.setVideoMode(0x13);
    machine.ports.in8(0x3DA);
    machine.ports.out8(0x3C0, 0x33);  // index 13h with the palette kept on
    machine.ports.out8(0x3C0, 0x04);
    machine.ports.out8(0x3C0, 0x30);  // an index again: the flip-flop went back
    EXPECT_EQ(machine.vga.registers().attribute[0x13], 0x04);
    machine.ports.out8(0x3C0, 0x41);
    EXPECT_EQ(machine.vga.registers().attribute[0x10], 0x41);
    machine.ports.out8(0x3C0, 0x13);  // index without bit 5: the palette is cut off
    EXPECT_FALSE(machine.vga.paletteEnabled());
}

TEST_F(VgaTest, DacIndexAdvancesAfterEveryThirdValueAndValuesKeepSixBits) {
    machine.ports.out8(0x3C8, 254);
    for (const uint8_t v : {1, 2, 3, 4, 5, 0xFF, 7, 8, 9}) machine.ports.out8(0x3C9, v);
    const auto& dac = machine.vga.dac();
    EXPECT_EQ(dac[254 * 3 + 2], 3);
    EXPECT_EQ(dac[255 * 3 + 2], 0x3F);
    EXPECT_EQ(dac[0], 7);  // the index wrapped from 255 to 0
    EXPECT_EQ(machine.ports.in8(0x3C8), 1);
}

TEST_F(VgaTest, PlanarWritesFollowTheMapMaskAndReadsTheReadMapSelect) {
    machine.bios.setVideoMode(0x13);
    unchain();
    sequencer(0x02, 0x05);  // planes 0 and 2
    machine.vga.write(0x1234, 0xAB);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(machine.vga.plane(p, 0x1234), (p % 2 == 0) ? 0xAB : 0) << p;
    machine.ports.out16(0x3CE, 0x0204);  // read map select := 2
    EXPECT_EQ(machine.vga.read(0x1234), 0xAB);
    machine.ports.out16(0x3CE, 0x0104);
    EXPECT_EQ(machine.vga.read(0x1234), 0);
}

TEST_F(VgaTest, ChainedMode13hShowsEachCpuByteAsOnePixel) {
    machine.bios.setVideoMode(0x13);
    machine.ports.in8(0x3DA);
    machine.vga.write(320 * 7 + 13, 42);
    const pc::DisplayImage image = frame(0);
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 400);
    EXPECT_EQ(image.pixels[14 * 320 + 13], 42);  // row 7 on scanlines 14 and 15
    EXPECT_EQ(image.pixels[15 * 320 + 13], 42);
    EXPECT_EQ(image.pixels[16 * 320 + 13], 0);
    EXPECT_NEAR(image.refreshHz, 70.09, 0.01);
}

TEST_F(VgaTest, UnchainedPixelXOfLineYLiesInPlaneXMod4AtByteX4) {
    machine.bios.setVideoMode(0x13);
    unchain();
    for (const int x : {0, 1, 2, 3, 318, 319}) {
        // Using y = x % 200 keeps each pixel on its own row; for example, x = 318 goes to row 118,
        // byte 80 × 118 + 79 = 9519 of plane 2.
        const int y = x % 200;
        sequencer(0x02, static_cast<uint8_t>(1 << (x % 4)));
        machine.vga.write(static_cast<uint16_t>(80 * y + x / 4), static_cast<uint8_t>(x + 1));
        const pc::DisplayImage image = frame(0);
        EXPECT_EQ(image.pixels[(2 * y) * 320 + x], static_cast<uint8_t>(x + 1)) << x;
    }
}

// The reader's layout: 90-byte rows, a start address inside the ring and the split at scanline 392.
TEST_F(VgaTest, SplitScreenShowsMemoryFromZeroBelowTheLineCompareWhateverTheStart) {
    machine.bios.setVideoMode(0x13);
    unchain();
    // The value 0Eh has bit 7 clear, which lifts the write protection on registers 0 to 7 before
    // register 1 is set.
    crtc(0x11, 0x0E);
    crtc(0x01, 0x59);
    crtc(0x13, 0x2D);
    machine.vga.write(0, 0x11);              // row 0 of memory: the logo's first row
    machine.vga.write(5760 + 90 * 7, 0x22);  // ring row 7
    crtc(0x18, 20);                          // split after scanline 20
    // Line compare 20 also needs its high bits cleared: bit 4 of register 7 and bit 6 of register
    // 9 hold bits 8 and 9.
    crtc(0x07, crtc(0x07) & ~0x10);
    crtc(0x09, crtc(0x09) & ~0x40);
    const pc::DisplayImage image = frame(5760 + 90 * 7);
    ASSERT_EQ(image.width, 360);
    EXPECT_EQ(image.pixels[0], 0x22);
    EXPECT_EQ(image.pixels[1 * 360], 0x22);
    EXPECT_EQ(image.pixels[2 * 360], 0);
    EXPECT_EQ(image.pixels[20 * 360], 0);  // scanline 20 still belongs to the top part
    // Below the split the display restarts at address 0, so memory row 0 fills scanlines 21 and
    // 22.
    EXPECT_EQ(image.pixels[21 * 360], 0x11);
    EXPECT_EQ(image.pixels[22 * 360], 0x11);
    EXPECT_EQ(image.pixels[23 * 360], 0);
}

TEST_F(VgaTest, TheStartAddressIsLatchedAtTheRetraceAndShownTheFrameAfter) {
    machine.bios.setVideoMode(0x13);
    crtc(0x0C, 0x25);
    crtc(0x0D, 0x80);
    machine.vga.beginRetrace();
    // Registers 0Ch and 0Dh hold the high and low byte, giving 2580h; one retrace after the write
    // the displayed start is still 0, and it becomes 2580h only after the second retrace.
    EXPECT_EQ(machine.vga.displayedStartAddress(), 0);
    machine.vga.beginRetrace();
    EXPECT_EQ(machine.vga.displayedStartAddress(), 0x2580);
}

TEST_F(VgaTest, RefreshRatesComeFromClockAndTotals) {
    machine.bios.setVideoMode(0x03);
    EXPECT_NEAR(machine.vga.beam().timing().refreshHz(), 70.08, 0.01);
    machine.bios.setVideoMode(0x13);
    EXPECT_NEAR(machine.vga.beam().timing().refreshHz(), 70.09, 0.01);
}

}  // namespace
