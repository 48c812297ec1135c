// The picture follows the beam: a change shows only on the scanlines drawn after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pc/vga/vga_scanout.h"
#include "support/machine_test.h"

namespace {

constexpr int kScanlines = 400;  // mode 13h: 200 rows, each shown twice
constexpr int kColumn = 5;
constexpr uint8_t kInk = 0x35;

void SetColour(pc::Machine& m, uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
    m.ports.out8(0x3C8, index);
    for (const uint8_t v : {red, green, blue}) m.ports.out8(0x3C9, v);
}

void PaintColumn(pc::Machine& m, uint8_t colour) {
    for (int row = 0; row < 200; ++row) m.vga.write(static_cast<uint16_t>(320 * row + kColumn), colour);
}

struct BeamCase {
    std::string name;
    std::function<void(pc::Machine&)> change;
    std::function<int(const pc::DisplayImage&, int scanline)> probe;
    int before;  // what the probe sees on the scanlines drawn before the change
    int after;
};

int InkPixel(const pc::DisplayImage& image, int line) {
    return image.pixels[static_cast<size_t>(line) * image.width + kColumn];
}

const std::vector<BeamCase>& BeamCases() {
    static const std::vector<BeamCase> cases = {
        {"video memory", [](pc::Machine& m) { PaintColumn(m, 0x47); }, InkPixel, kInk, 0x47},
        {"PEL mask", [](pc::Machine& m) { m.ports.out8(0x3C6, 0x0F); }, InkPixel, kInk, kInk & 0x0F},
        {"DAC", [](pc::Machine& m) { SetColour(m, kInk, 11, 22, 33); },
         [](const pc::DisplayImage& image, int line) { return image.dacOfLine(line)[kInk * 3 + 1]; }, 2, 22},
        // The waits' last status read left the attribute controller expecting an index.
        {"attribute palette cut off", [](pc::Machine& m) { m.ports.out8(0x3C0, 0x10); }, InkPixel, kInk, 0},
    };
    return cases;
}

class VgaBeamTest : public testing_support::MachineTest {
  protected:
    void SetUp() override {
        machine.bios.setVideoMode(0x13);
        machine.ports.out8(0x3C6, 0xFF);
        SetColour(machine, kInk, 1, 2, 3);
        PaintColumn(machine, kInk);
    }
    bool status(uint8_t bit) { return machine.ports.in8(0x3DA) & bit; }
    void waitRetrace() {
        while (status(0x08)) {
        }
        while (!status(0x08)) {
        }
    }
    void waitScanlines(int count) {
        for (int i = 0; i < count; ++i) {
            while (status(0x01)) {
            }
            while (!status(0x01)) {
            }
        }
    }
};

// The change is made once `finished` scanlines of a frame have been displayed: those keep what they
// showed, the rest of that frame and the whole next frame show the change.
TEST_F(VgaBeamTest, AChangeShowsFromTheNextScanlineTheBeamDraws) {
    for (const BeamCase& test : BeamCases()) {
        for (const int finished : {0, 1, 50, 255, kScanlines}) {
            SetUp();
            waitRetrace();
            waitScanlines(finished);
            test.change(machine);
            waitRetrace();
            const pc::DisplayImage changed = machine.vga.shownFrame();
            waitRetrace();
            const pc::DisplayImage next = machine.vga.shownFrame();
            ASSERT_EQ(changed.height, kScanlines);
            for (int line = 0; line < kScanlines; ++line) {
                ASSERT_EQ(test.probe(changed, line), line < finished ? test.before : test.after)
                    << test.name << ", changed after " << finished << " scanlines, scanline " << line;
                ASSERT_EQ(test.probe(next, line), test.after)
                    << test.name << ", next frame, scanline " << line;
            }
        }
    }
}

TEST_F(VgaBeamTest, AColourChangedAfterTheLastScanlineIsTheNextFramesColour) {
    waitRetrace();
    waitScanlines(kScanlines);
    SetColour(machine, kInk, 11, 22, 33);
    waitRetrace();
    EXPECT_EQ(machine.vga.shownFrame().dac[kInk * 3 + 1], 2);
    EXPECT_TRUE(machine.vga.shownFrame().earlierDacs.empty());
    waitRetrace();
    EXPECT_EQ(machine.vga.shownFrame().dac[kInk * 3 + 1], 22);
}

// The start address is latched at the start of vertical retrace: written at any point of a frame, it
// is used by the frame after that one.
TEST_F(VgaBeamTest, TheStartAddressWrittenInAFrameIsShownByTheFrameAfterIt) {
    for (const int finished : {0, 50, kScanlines}) {
        waitRetrace();
        waitScanlines(finished);
        machine.ports.out16(0x3D4, 0x500C);  // start address 5000h
        waitRetrace();
        EXPECT_EQ(machine.vga.shownFrame().startAddress, 0) << finished;
        waitRetrace();
        EXPECT_EQ(machine.vga.shownFrame().startAddress, 0x5000) << finished;
        machine.ports.out16(0x3D4, 0x000C);
        waitRetrace();
    }
}

}  // namespace
