/*
 * Builds the register sets and the default palette that a mode set loads into the VGA model.
 * setVideoMode records the mode number and loads the graphics set for mode 13h and the text set
 * for any other number. It then clears display memory and writes the palette, so every mode set
 * starts from the same colours.
 */
#include "pc/bios.h"

#include <array>

namespace pc {
namespace {

VgaRegisters mode13h() {
    VgaRegisters r;
    r.misc = 0x63;
    r.sequencer = {0x03, 0x01, 0x0F, 0x00, 0x0E};
    r.crtc = {0x5F, 0x4F, 0x50, 0x82, 0x54, 0x80, 0xBF, 0x1F, 0x00, 0x41, 0x00, 0x00, 0x00,
              0x00, 0x00, 0x00, 0x9C, 0x8E, 0x8F, 0x28, 0x40, 0x96, 0xB9, 0xA3, 0xFF};
    r.graphics = {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x05, 0x0F, 0xFF};
    r.attribute = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                   0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x41, 0x00, 0x0F, 0x00, 0x00};
    return r;
}

VgaRegisters mode3() {
    VgaRegisters r;
    r.misc = 0x67;
    r.sequencer = {0x03, 0x00, 0x03, 0x00, 0x02};
    r.crtc = {0x5F, 0x4F, 0x50, 0x82, 0x55, 0x81, 0xBF, 0x1F, 0x00, 0x4F, 0x0D, 0x0E, 0x00,
              0x00, 0x00, 0x00, 0x9C, 0x8E, 0x8F, 0x28, 0x1F, 0x96, 0xB9, 0xA3, 0xFF};
    r.graphics = {0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x0E, 0x00, 0xFF};
    r.attribute = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A,
                   0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x0C, 0x00, 0x0F, 0x08, 0x00};
    return r;
}

// Entries are three bytes, red then green then blue, so index 255 ends at byte 767; every value
// written here stays within 0..63.
void setEntry(std::array<uint8_t, 768>& palette, int index, int red, int green, int blue) {
    palette[index * 3] = static_cast<uint8_t>(red);
    palette[index * 3 + 1] = static_cast<uint8_t>(green);
    palette[index * 3 + 2] = static_cast<uint8_t>(blue);
}

// 0..15 the sixteen text colours, 16..31 a grey ramp, 32..247 nine hue circles of 24 (three
// brightnesses, three saturations each), 248..255 black.
std::array<uint8_t, 768> defaultPalette() {
    // Zero-initialised, so the entries no loop writes (248..255) stay black.
    std::array<uint8_t, 768> palette{};
    for (int i = 0; i < 16; ++i) {
        // Bit 3 adds 21 to all three components, and bits 2, 1 and 0 add 42 to red, green and
        // blue: colour 12 gives 63, 21, 21.
        const int bright = (i & 8) ? 21 : 0;
        const int red = ((i & 4) ? 42 : 0) + bright, green = ((i & 2) ? 42 : 0) + bright;
        const int blue = ((i & 1) ? 42 : 0) + bright;
        // Colour 6 has its green lowered to 21, so it reads 42, 21, 0 rather than 42, 42, 0.
        setEntry(palette, i, red, i == 6 ? 21 : green, blue);
    }
    constexpr std::array<int, 16> greys = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
    for (int i = 0; i < 16; ++i) setEntry(palette, 16 + i, greys[i], greys[i], greys[i]);
    constexpr std::array<int, 3> brightness = {63, 28, 16};
    for (int block = 0; block < 9; ++block) {
        const int high = brightness[block / 3];
        // Each brightness has three saturations, with low at 0, a quarter or a half of high; for
        // block 4, high is 28 and low is 28 * 1 / 4 = 7.
        const int low = high * (block % 3) / 4;
        for (int hue = 0; hue < 24; ++hue) {
            // Four steps per sextant, with up rising from low towards high and down falling from
            // high towards low; with high 63, low 0 and step 2, up is 31 and down is 32.
            const int step = hue % 4;
            const int up = low + (high - low) * step / 4, down = high - (high - low) * step / 4;
            const std::array<std::array<int, 3>, 6> sextants = {{{up, low, high},
                                                                 {high, low, down},
                                                                 {high, up, low},
                                                                 {down, high, low},
                                                                 {low, high, up},
                                                                 {low, down, high}}};
            // hue / 4 picks one of six sextants, each holding one component at high and one at low
            // while the third moves, so hues 0..23 go once round the circle.
            const auto& rgb = sextants[hue / 4];
            setEntry(palette, 32 + block * 24 + hue, rgb[0], rgb[1], rgb[2]);
        }
    }
    return palette;
}

}  // namespace

void Bios::setVideoMode(uint8_t mode) {
    mode_ = mode;
    vga_.loadRegisters(mode == kVideoMode13h ? mode13h() : mode3());
    vga_.clearMemory();
    vga_.setPalette(defaultPalette());
}

}  // namespace pc
