// Scan-out: the picture one frame of the VGA shows, as colour indices per scanline, built from the
// registers the way the CRT controller reads memory (start address, row pitch, byte, word or
// doubleword addressing, scanlines per row, line compare split) and passed through the PEL mask.
// 256-colour modes only; any other mode, or a disconnected attribute palette, shows black.
//
// The beam draws a frame scanline by scanline, so a change to memory, the DAC or a register shows
// only on the scanlines drawn after it. ScanOut keeps the frame in progress: the VGA asks it to draw
// the scanlines the beam has passed before it lets anything change, and to finish the frame at the
// start of vertical retrace.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace pc {

class Vga;
using DacColours = std::array<uint8_t, 768>;  // 6-bit red, green, blue per colour index

struct DisplayImage {
    // The colours of the scanlines before `endLine` (and from the previous span's end on).
    struct DacSpan {
        int endLine;
        DacColours colours;
    };

    int width = 0;   // pixels per scanline
    int height = 0;  // displayed scanlines
    std::vector<uint8_t> pixels;
    DacColours dac{};                  // the colours the frame's last scanline was shown with
    std::vector<DacSpan> earlierDacs;  // only when the DAC changed while the frame was drawn
    double refreshHz = 0;
    uint16_t startAddress = 0;
    uint16_t lineCompare = 0;

    const DacColours& dacOfLine(int line) const;
};

class ScanOut {
  public:
    // A new frame whose first row is read from `startAddress`.
    void beginFrame(const Vga& vga, uint16_t startAddress);
    // Draws the scanlines before `line` that are not drawn yet, from the VGA as it is now.
    void drawUntil(const Vga& vga, int line);
    // Called before the DAC changes: the scanlines drawn so far keep the colours they were shown with.
    void keepDrawnColours(const Vga& vga);
    // Draws the rest of the frame and hands it over; `shown` gives its buffers to the next frame.
    void finish(const Vga& vga, DisplayImage& shown);

  private:
    void adoptGeometry(const Vga& vga);
    void advanceRowCounters(const Vga& vga);

    DisplayImage frame_;
    int linesDrawn_ = 0;
    uint16_t rowAddress_ = 0;  // memory address of the row being shown
    int scanInRow_ = 0;        // scanlines of that row already shown
};

// The whole frame shown with `startAddress`, from the memory, registers and DAC as they are now.
void ComposeFrame(const Vga& vga, uint16_t startAddress, DisplayImage& image);

}  // namespace pc
