/*
 * Builds a frame of colour indices scanline by scanline, the way the CRT controller reads display
 * memory. beginFrame sets the row counters from a start address and the preset row scan. drawUntil
 * composes scanlines up to a given line and steps the counters after each one. keepDrawnColours
 * records the DAC that the lines drawn so far were shown with, before it changes. finish draws the
 * rest and swaps the frame into the shown image. Geometry is re-read on every draw, and a change
 * of size clears the pixel buffer; ComposeFrame runs one whole frame at once from the current
 * state.
 */
#include "pc/vga/vga_scanout.h"

#include <algorithm>
#include <cstring>

#include "pc/vga/vga.h"

namespace pc {
namespace {

// Maps the character counter to a display memory address. Doubleword mode multiplies it by 4
// (counter 5 gives 20) and byte mode uses it as it is. Word mode doubles it and moves bit 13 or 15
// into bit 0: counter 2001h with the wrap at bit 13 gives 4002h | 1 = 4003h. Bits above 15 are
// dropped by the cast.
uint16_t planeAddress(const VgaRegisters& r, uint16_t counter) {
    if (r.doublewordMode()) return static_cast<uint16_t>(counter << 2);
    if (r.byteMode()) return counter;
    const int wrapBit = r.wrapAtBit15() ? 15 : 13;
    return static_cast<uint16_t>(counter << 1 | ((counter >> wrapBit) & 1));
}

// 256-colour modes show four pixels a character clock; every other mode is shown blank, as wide as
// its character cells make it.
int frameWidth(const VgaRegisters& r) {
    // Mode 13h example: 80 character clocks times 4 gives 320 pixels.
    return r.characterClocks() * (r.shift256() ? 4 : r.eightDotCharacters() ? 8 : 9);
}

int scansPerRow(const VgaRegisters& r) {
    return (r.maximumScanLine() + 1) * (r.doubleScan() ? 2 : 1);
}

// Writes four bytes per character clock, planes 0 to 3 in order, so `out` must hold
// characterClocks times 4 bytes. That equals the frame width only in 256-colour modes.
void composeScanline(const Vga& vga, uint16_t rowAddress, uint8_t* out) {
    const VgaRegisters& r = vga.registers();
    const uint8_t* memory = vga.memory().data();
    const uint8_t mask = vga.pelMask();
    const int characters = r.characterClocks();
    // Byte addressing reads consecutive addresses, whose four plane bytes lie side by side.
    if (r.byteMode() && !r.doublewordMode() && mask == 0xFF && rowAddress + characters <= 0x10000) {
        std::memcpy(out, memory + rowAddress * 4u, static_cast<size_t>(characters) * 4);
        return;
    }
    for (int c = 0; c < characters; ++c) {
        const uint16_t address = planeAddress(r, static_cast<uint16_t>(rowAddress + c));
        const uint8_t* location = memory + address * 4u;
        for (int p = 0; p < 4; ++p) out[c * 4 + p] = location[p] & mask;
    }
}

}  // namespace

const DacColours& DisplayImage::dacOfLine(int line) const {
    for (const DacSpan& span : earlierDacs) {
        if (line < span.endLine) return span.colours;
    }
    return dac;
}

void ScanOut::beginFrame(const Vga& vga, uint16_t startAddress) {
    const VgaRegisters& r = vga.registers();
    frame_.startAddress = startAddress;
    frame_.earlierDacs.clear();
    linesDrawn_ = 0;
    rowAddress_ = startAddress;
    // The preset is counted in scanlines of the row, doubled under double scan: preset 1 with
    // double scan starts two scanlines into the first row.
    scanInRow_ = r.presetRowScan() * (r.doubleScan() ? 2 : 1);
    adoptGeometry(vga);
}

// A mode change in the middle of a frame leaves the scanlines drawn before it black.
void ScanOut::adoptGeometry(const Vga& vga) {
    const int width = frameWidth(vga.registers());
    const int height = vga.beam().timing().displayedLines;
    if (width == frame_.width && height == frame_.height) return;
    frame_.width = width;
    frame_.height = height;
    frame_.pixels.assign(static_cast<size_t>(width) * height, 0);
    // The reassigned buffer is all zero, and the clamp keeps drawUntil from writing past the new
    // height.
    linesDrawn_ = std::min(linesDrawn_, height);
}

void ScanOut::advanceRowCounters(const Vga& vga) {
    const VgaRegisters& r = vga.registers();
    if (linesDrawn_ == r.lineCompare()) {  // the split: the next scanline starts row 0 of memory
        rowAddress_ = 0;
        scanInRow_ = 0;
    } else if (++scanInRow_ >= scansPerRow(r)) {
        scanInRow_ = 0;
        rowAddress_ = static_cast<uint16_t>(rowAddress_ + r.rowPitch());
    }
}

void ScanOut::drawUntil(const Vga& vga, int line) {
    adoptGeometry(vga);
    const VgaRegisters& r = vga.registers();
    const bool blank = !r.shift256() || !vga.paletteEnabled();
    const int width = frame_.width;
    const int firstLine = linesDrawn_;
    for (const int end = std::min(line, frame_.height); linesDrawn_ < end; ++linesDrawn_) {
        uint8_t* out = frame_.pixels.data() + static_cast<size_t>(linesDrawn_) * width;
        if (blank) {
            std::memset(out, 0, static_cast<size_t>(width));
        } else if (linesDrawn_ > firstLine && scanInRow_ > 0) {  // the row again, nothing changed since
            std::memcpy(out, out - width, static_cast<size_t>(width));
        } else {
            composeScanline(vga, rowAddress_, out);
        }
        // The counters step for blank lines too, so that the row address keeps pace with the beam.
        advanceRowCounters(vga);
    }
}

// Nothing is kept when no line is drawn, since those lines will take the DAC current at finish. If
// a span already ends here, the DAC changed twice with no scanline between, and that span already
// holds the colours these lines were shown with.
void ScanOut::keepDrawnColours(const Vga& vga) {
    if (linesDrawn_ == 0) return;
    if (!frame_.earlierDacs.empty() && frame_.earlierDacs.back().endLine == linesDrawn_) return;
    frame_.earlierDacs.push_back({linesDrawn_, vga.dac()});
}

void ScanOut::finish(const Vga& vga, DisplayImage& shown) {
    drawUntil(vga, frame_.height);
    std::vector<DisplayImage::DacSpan>& spans = frame_.earlierDacs;
    // A span ending at the frame height means the DAC changed after the last scanline; its colours
    // are the ones the frame was shown with, so they replace the current DAC.
    if (!spans.empty() && spans.back().endLine >= frame_.height) {  // changed after the last scanline
        frame_.dac = spans.back().colours;
        spans.pop_back();
    } else {
        frame_.dac = vga.dac();
    }
    frame_.refreshHz = vga.beam().timing().refreshHz();
    frame_.lineCompare = vga.registers().lineCompare();
    // The shown image takes the finished frame, and frame_ takes the old shown buffers for reuse;
    // adoptGeometry reallocates them only when the size differs.
    std::swap(frame_, shown);
}

// A fresh ScanOut with no earlier lines, so every scanline is drawn with the present memory,
// registers and DAC.
void ComposeFrame(const Vga& vga, uint16_t startAddress, DisplayImage& image) {
    ScanOut scanOut;
    scanOut.beginFrame(vga, startAddress);
    scanOut.finish(vga, image);
}

}  // namespace pc
