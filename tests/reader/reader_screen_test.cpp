/*
 * Tests the reader's VGA mode and the drawing routines that fill its screen. ReaderModeTest sets
 * the mode on a bare test machine and checks the registers and the frame geometry against the mode
 * table. ReaderScreenTest starts from the reader frame the shell builds. It checks drawing either
 * through the picture the VGA would show now or by reading the plane bytes at ring-row offsets.
 * Several tests first fill video memory with 0xEE, so any row a routine did not touch can be
 * recognised.
 */
#include <gtest/gtest.h>

#include "data/reader_graphics.h"
#include "data/reader_mode_table.h"
#include "display/reader_mode.h"
#include "display/text_renderer.h"
#include "display/vga_helpers.h"
#include "pc/platform.h"
#include "reader/reader_fixtures.h"
#include "shell/shell.h"

namespace {

using namespace reader_fixtures;

// A plain machine without the reader frame, so only what SetReaderMode itself writes is checked.
class ReaderModeTest : public testing_support::MachineTest {};

// Maps a table entry's port to its register bank; every port not listed is read as the CRTC, and
// `at` throws on an index past the bank.
uint8_t RegisterOf(const pc::VgaRegisters& registers, uint16_t port, uint8_t index) {
    switch (port) {
        case 0x3C2:
            return registers.misc;
        case 0x3C4:
            return registers.sequencer.at(index);
        case 0x3CE:
            return registers.graphics.at(index);
        case 0x3C0:
            return registers.attribute.at(index);
        default:
            return registers.crtc.at(index);
    }
}

// Each table entry is kReaderModeEntryBytes long, starting with port low, port high, register
// index and value; entries are reported counted from 1.
TEST_F(ReaderModeTest, EveryTableEntryReachesItsRegisterOverTheWriteProtectedMode13h) {
    SetReaderMode();
    const pc::VgaRegisters& registers = machine.vga.registers();
    for (size_t entry = 0; entry < kReaderModeEntries; ++entry) {
        const uint8_t* bytes = &ReaderModeTable[entry * kReaderModeEntryBytes];
        const auto port = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
        EXPECT_EQ(RegisterOf(registers, port, bytes[2]), bytes[3]) << "entry " << entry + 1;
    }
    EXPECT_TRUE(registers.crtcProtected());
    EXPECT_TRUE(machine.vga.paletteEnabled());
    EXPECT_EQ(registers.lineCompare(), 0x3FF);
    EXPECT_EQ(registers.mapMask(), 0x0F);
}

TEST_F(ReaderModeTest, TheModeShows360By240PixelsOnTwoScanlinesEachAtSixtyHertz) {
    SetReaderMode();
    pc::DisplayImage image;
    pc::ComposeFrame(machine.vga, 0, image);
    EXPECT_EQ(image.width, 360);
    EXPECT_EQ(image.height, 480);
    EXPECT_NEAR(image.refreshHz, 59.98, 0.01);
    EXPECT_EQ(machine.vga.registers().rowPitch(), 90);
    EXPECT_EQ(machine.vga.registers().maximumScanLine(), 1);
}

class ReaderScreenTest : public ReaderTest {
  protected:
    // Each plane's bytes at a video offset, for a row of a planar picture.
    static PlaneRows PictureBytes(size_t pictureOffset, size_t planeBytes, int row) {
        // Picture layout: plane p begins planeBytes × p after pictureOffset, and row r begins 90 ×
        // r into that plane.
        PlaneRows rows{};
        for (int p = 0; p < 4; ++p) {
            for (int i = 0; i < 90; ++i)
                rows[p][i] = ReaderGraphics[pictureOffset + planeBytes * p + 90 * row + i];
        }
        return rows;
    }
    // True only if all 4 × 90 bytes of the row equal `value`, the byte FillVideo wrote before the
    // routine under test ran.
    bool rowUntouched(uint16_t offset, uint8_t value) {
        const PlaneRows rows = VideoRow(machine, offset);
        for (const auto& plane : rows) {
            for (const uint8_t byte : plane) {
                if (byte != value) return false;
            }
        }
        return true;
    }
};

// Rows 0..24 show the header and rows 25..195 show text, each on two scanlines. Row 196 appears
// only on scanline 392, and from 393 on the logo restarts at its row 0. For example, scanlines 393
// and 394 show logo row 0, and 395 shows row 1.
TEST_F(ReaderScreenTest, HeaderTextAndLogoAppearWhereTheLayoutPutsThem) {
    const Block block = PatternLines(40);
    SelectTextBlock(block.data());
    FillWindow();
    DrawWindowHeader();
    const pc::DisplayImage image = ShownFrame(machine);
    for (int r = 0; r < 25; ++r) {
        const PixelRow header = PictureRow(kWindowHeaderOffset, kWindowHeaderPlaneBytes, r);
        ASSERT_EQ(ScreenRow(image, 2 * r), header) << "window row " << r;
        ASSERT_EQ(ScreenRow(image, 2 * r + 1), header) << "window row " << r;
    }
    for (int r = 25; r < 196; ++r) {
        const PixelRow text = ExpectedTextRow(block, static_cast<uint16_t>(r), false);
        ASSERT_EQ(ScreenRow(image, 2 * r), text) << "window row " << r;
        ASSERT_EQ(ScreenRow(image, 2 * r + 1), text) << "window row " << r;
    }
    EXPECT_EQ(ScreenRow(image, 392), ExpectedTextRow(block, 196, false));
    for (int scanline = 393; scanline < 480; ++scanline) {
        const int logoRow = (scanline - 393) / 2;
        ASSERT_EQ(ScreenRow(image, scanline), PictureRow(kLogoOffset, kLogoPlaneBytes, logoRow))
            << "scanline " << scanline;
    }
}

TEST_F(ReaderScreenTest, TheStartAddressFollowsRingTopAndTheLastPositionsShowTheSecondCopy) {
    const Block block = PatternLines(40);
    SelectTextBlock(block.data());
    FillWindow();
    // Start address is 5760 + 90 × RingTop: 0 gives 5760, 1 gives 5850, and 209 gives 5760 + 18810
    // = 24570.
    for (const auto& [ringTop, start] : {std::pair{0, 5760}, {1, 5850}, {209, 24570}}) {
        RingTop = static_cast<uint16_t>(ringTop);
        SetWindowStart();
        EXPECT_EQ(machine.vga.registers().startAddress(), start);
    }
    // RingTop 209: window row r is ring row 209 + r, the second copy of ring row r - 1.
    const pc::DisplayImage image = ShownFrame(machine);
    // Only the first scanline of each row is compared; window row r shows text row r − 1 because
    // the ring holds 210 rows.
    for (int r = 25; r < 196; ++r) {
        ASSERT_EQ(ScreenRow(image, 2 * r), ExpectedTextRow(block, static_cast<uint16_t>(r - 1), false)) << r;
    }
}

// With RingTop 100 the header fills ring rows 100..124. Ring rows 99 and 125 must stay 0xEE, as
// must the second copy at rows 310..334 (100 + 210 onward).
TEST_F(ReaderScreenTest, TheHeaderGoesIntoTheFirstCopyOnlyAndKeepsTheLastTwoBytesOfItsRow24) {
    FillVideo(0xEE);
    RingTop = 100;
    DrawWindowHeader();
    EXPECT_TRUE(rowUntouched(RingRowOffset(99), 0xEE));
    for (int row = 0; row < 24; ++row) {
        ASSERT_EQ(VideoRow(machine, RingRowOffset(100 + row)),
                  PictureBytes(kWindowHeaderOffset, kWindowHeaderPlaneBytes, row));
    }
    const PlaneRows last = VideoRow(machine, RingRowOffset(124));
    const PlaneRows picture = PictureBytes(kWindowHeaderOffset, kWindowHeaderPlaneBytes, 24);
    for (int p = 0; p < 4; ++p) {
        EXPECT_TRUE(std::equal(last[p].begin(), last[p].begin() + 88, picture[p].begin())) << "plane " << p;
        EXPECT_EQ(last[p][88], 0xEE);
        EXPECT_EQ(last[p][89], 0xEE);
    }
    EXPECT_TRUE(rowUntouched(RingRowOffset(125), 0xEE));
    for (int row = 310; row <= 334; ++row) ASSERT_TRUE(rowUntouched(RingRowOffset(row), 0xEE)) << row;
}

// The logo sits below the ring's start address of 5760, so it is drawn at offset 0 and row 45 must
// stay untouched.
TEST_F(ReaderScreenTest, TheLogoFillsItsFirst45RowsAtOffsetZero) {
    FillVideo(0xEE);
    DrawLogo();
    for (int row = 0; row < 45; ++row) {
        ASSERT_EQ(VideoRow(machine, static_cast<uint16_t>(90 * row)),
                  PictureBytes(kLogoOffset, kLogoPlaneBytes, row));
    }
    EXPECT_TRUE(rowUntouched(90 * 45, 0xEE));
}

TEST_F(ReaderScreenTest, SaveAndRestoreGiveBackTheFirst52800BytesOfEveryPlane) {
    // Mixing in the plane and offset / 251 keeps repeats of the byte pattern from hiding a wrong
    // plane or a shifted copy.
    const auto pattern = [](int p, uint32_t offset) {
        return static_cast<uint8_t>(offset * 7 + p * 31 + offset / 251);
    };
    for (int p = 0; p < 4; ++p) {
        // One plane per mask, so each VideoWrite lands in plane p only.
        SetMapMask(static_cast<uint8_t>(1 << p));
        for (uint32_t offset = 0; offset < 0x10000; ++offset) {
            pc::VideoWrite(static_cast<uint16_t>(offset), pattern(p, offset));
        }
    }
    SaveScreen();
    EXPECT_EQ(machine.vga.registers().mapMask(), 0x0F);
    FillVideo(0x55);
    RestoreScreen();
    // RestoreScreen leaves only plane 3 enabled, while SaveScreen restores all four planes.
    EXPECT_EQ(machine.vga.registers().mapMask(), 0x08);
    for (int p = 0; p < 4; ++p) {
        for (uint32_t offset = 0; offset < 0x10000; ++offset) {
            // Bytes at kSavedScreenBytes and above are outside the saved area and must keep the
            // 0x55 fill.
            const uint8_t expected = offset < kSavedScreenBytes ? pattern(p, offset) : 0x55;
            ASSERT_EQ(machine.vga.plane(p, static_cast<uint16_t>(offset)), expected) << p << " " << offset;
        }
    }
}

}  // namespace
