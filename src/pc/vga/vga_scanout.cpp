#include "pc/vga/vga_scanout.h"

#include <cstring>

namespace pc {
namespace {

uint16_t planeAddress(const VgaRegisters& r, uint16_t counter) {
    if (r.doublewordMode()) return static_cast<uint16_t>(counter << 2);
    if (r.byteMode()) return counter;
    const int wrapBit = (r.crtc[0x17] & 0x20) ? 15 : 13;
    return static_cast<uint16_t>(counter << 1 | ((counter >> wrapBit) & 1));
}

void composeBlank(const VgaRegisters& r, DisplayImage& image) {
    image.width = (r.crtc[0x01] + 1) * (r.eightDotCharacters() ? 8 : 9);
    image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
}

void composeScanline(const Vga& vga, uint16_t rowAddress, uint8_t* out, int characters) {
    const VgaRegisters& r = vga.registers();
    const uint8_t* memory = vga.memory().data();
    const uint8_t mask = vga.pelMask();
    for (int c = 0; c < characters; ++c) {
        const uint16_t address = planeAddress(r, static_cast<uint16_t>(rowAddress + c));
        const uint8_t* location = memory + address * 4u;
        for (int p = 0; p < 4; ++p) out[c * 4 + p] = location[p] & mask;
    }
}

}  // namespace

void ComposeFrame(const Vga& vga, uint16_t startAddress, DisplayImage& image) {
    const VgaRegisters& r = vga.registers();
    const VgaTiming& timing = vga.beam().timing();
    image.height = timing.displayedLines;
    image.dac = vga.dac();
    image.refreshHz = timing.refreshHz();
    image.startAddress = startAddress;
    image.lineCompare = r.lineCompare();
    if (!r.shift256() || !vga.paletteEnabled()) {
        composeBlank(r, image);
        return;
    }
    const int characters = r.crtc[0x01] + 1;
    image.width = characters * 4;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);

    const int scansPerRow = (r.maximumScanLine() + 1) * (r.doubleScan() ? 2 : 1);
    uint16_t rowAddress = startAddress;
    int scanInRow = r.presetRowScan() * (r.doubleScan() ? 2 : 1);
    for (int line = 0; line < image.height; ++line) {
        uint8_t* out = image.pixels.data() + static_cast<size_t>(line) * image.width;
        if (line > 0 && scanInRow > 0) {  // the row again: same bytes as the scanline above
            std::memcpy(out, out - image.width, static_cast<size_t>(image.width));
        } else {
            composeScanline(vga, rowAddress, out, characters);
        }
        if (line == image.lineCompare) {  // the split: the next scanline starts row 0 of memory
            rowAddress = 0;
            scanInRow = 0;
            continue;
        }
        if (++scanInRow >= scansPerRow) {
            scanInRow = 0;
            rowAddress = static_cast<uint16_t>(rowAddress + r.rowPitch());
        }
    }
}

}  // namespace pc
