/*
 * Checks the VGA helper routines against the emulated card, starting each test in mode 13h. It
 * reads CRTC registers back through index port 3D4h and data port 3D5h. It finds the beam's line
 * from the machine clock, and composes a frame to see where a plane write lands.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "display/vga_helpers.h"
#include "pc/vga/vga_scanout.h"
#include "support/machine_test.h"

namespace {

class VgaHelpers : public testing_support::MachineTest {
  protected:
    VgaHelpers() { machine.bios.setVideoMode(0x13); }
    uint8_t crtc(uint8_t index) {
        machine.ports.out8(0x3D4, index);
        return machine.ports.in8(0x3D5);
    }
    double scanline() {
        const pc::VgaTiming& t = machine.vga.beam().timing();
        // The time into the current frame, divided by the line period, gives a fractional scanline
        // number.
        const double intoFrame = std::fmod(static_cast<double>(machine.now()), t.frameNs());
        return intoFrame / t.lineNs;
    }
};

TEST_F(VgaHelpers, SetLineCompareSpreadsTheTenBitsOverThreeRegisters) {
    machine.ports.out8(0x3D4, 0x09);
    machine.ports.out8(0x3D5, 0x41);  // bit 6 set, the other bits must stay
    // 392 is 188h: 88h goes to register 18h, bit 8 to bit 4 of register 07h, and bit 9, here 0, to
    // bit 6 of register 09h. This clears the bit set above and leaves 01h.
    SetLineCompare(392);
    EXPECT_EQ(crtc(0x18), 0x88);
    EXPECT_EQ(crtc(0x07) & 0x10, 0x10);
    // The other overflow bits keep the value 0Fh that mode 13h left.
    EXPECT_EQ(crtc(0x07) & ~0x10, 0x1F & ~0x10);
    EXPECT_EQ(crtc(0x09), 0x01);
    EXPECT_EQ(machine.vga.registers().lineCompare(), 392);
}

TEST_F(VgaHelpers, WaitRetraceDuringARetraceWaitsForTheNextOne) {
    WaitRetrace();
    ASSERT_EQ(machine.retraces(), 1u);
    // The first wait returns while the retrace is still under way, so the second one must skip it.
    WaitRetrace();
    EXPECT_EQ(machine.retraces(), 2u);
}

TEST_F(VgaHelpers, WaitScanlinesAfterARetraceEndsAtTheEndOfTheFiftiethLine) {
    WaitRetrace();
    WaitScanlines(50);
    // It returns after the 50th line's display has ended, before line 50 begins.
    const pc::VgaTiming& t = machine.vga.beam().timing();
    EXPECT_GT(scanline(), 49 + t.activeNs / t.lineNs - 1e-3);
    EXPECT_LE(scanline(), 50 + 1e-3);
}

TEST_F(VgaHelpers, SetStartAddressWritesLowThenHigh) {
    SetStartAddress(0x2580);
    EXPECT_EQ(crtc(0x0C), 0x25);
    EXPECT_EQ(crtc(0x0D), 0x80);
}

TEST_F(VgaHelpers, IntroModeStoresPixelXOfLineYInPlaneXMod4) {
    SetIntroMode();
    ClearVideoMemory();
    // Map mask (sequencer index 2) enables only plane 1, which holds pixel 201 because 201 mod 4 =
    // 1.
    machine.ports.out16(0x3C4, IndexedValue(0x02, 1 << (201 % 4)));
    pc::machine().vga.write(80 * 150 + 201 / 4, 9);
    pc::DisplayImage image;
    pc::ComposeFrame(machine.vga, 0, image);
    ASSERT_EQ(image.width, 320);
    EXPECT_EQ(image.pixels[300 * 320 + 201], 9);
    EXPECT_EQ(image.pixels[300 * 320 + 200], 0);
}

TEST_F(VgaHelpers, BlackPaletteAndClearVideoMemoryLeaveNothing) {
    machine.vga.write(100, 5);
    BlackPalette();
    SetIntroMode();
    // All four planes are enabled, so the byte at offset 7 lands in every plane.
    machine.ports.out16(0x3C4, IndexedValue(0x02, 0x0F));
    machine.vga.write(7, 3);
    ClearVideoMemory();
    for (int p = 0; p < 4; ++p) EXPECT_EQ(machine.vga.plane(p, 7), 0);
    BlackPalette();
    for (const uint8_t v : machine.vga.dac()) ASSERT_EQ(v, 0);
}

}  // namespace
