#include "display/text_renderer.h"

#include "data/reader_font.h"
#include "data/reader_graphics.h"
#include "display/reader_mode.h"
#include "display/vga_helpers.h"
#include "pc/platform.h"
#include "reader/text_formats.h"

std::array<uint8_t, 16384> ReaderFont = StoredReaderFont;
uint16_t SelectedLink = 0;

namespace {

constexpr uint16_t kTextColumns = 40;
constexpr uint16_t kGlyphBytes = 64;
constexpr uint16_t kSideStripColumn = 80;  // bytes 80..89 of every row, in each plane
constexpr uint16_t kSideStripBytes = 10;
// The side strip is bytes 80..89 of the WindowHeader's last row, in each plane block.
constexpr uint16_t kSideStripSource = (kStripRows - 1) * kRowBytes + kSideStripColumn;
constexpr uint8_t kHighlightShift = 4;
constexpr uint8_t kBackgroundColour = 32;
constexpr uint16_t kFirstFilledRow = kStripRows - 1;

const uint8_t* TextBlock = nullptr;

// The line holding text row y; its offset is taken modulo 65536, as a 16-bit pointer would.
const uint8_t* LineOfRow(uint16_t y) {
    return TextBlock + static_cast<uint16_t>(y / 8 * kTextLineBytes);
}

void WriteBothCopies(uint16_t offset, uint8_t value) {
    pc::VideoWrite(offset, value);
    pc::VideoWrite(static_cast<uint16_t>(offset + kRingCopyBytes), value);
}

// Text row y to the ring row at video offset `row`. Plane p holds pixels p and p + 4 of each glyph
// row, at bytes 2c and 2c + 1 of column c.
void DrawRow(uint16_t y, uint16_t row, uint8_t colourShift) {
    const uint8_t* characters = LineOfRow(y) + kFirstCharacterOffset;
    const uint8_t* glyphRows = ReaderFont.data() + y % 8 * 8;
    for (int p = 0; p < 4; ++p) {
        SetMapMask(static_cast<uint8_t>(1 << p));
        for (uint16_t c = 0; c < kTextColumns; ++c) {
            const uint8_t* glyphRow = glyphRows + characters[c] * kGlyphBytes;
            WriteBothCopies(static_cast<uint16_t>(row + 2 * c),
                            static_cast<uint8_t>(glyphRow[p] + colourShift));
            WriteBothCopies(static_cast<uint16_t>(row + 2 * c + 1),
                            static_cast<uint8_t>(glyphRow[p + 4] + colourShift));
        }
        const uint8_t* strip = ReaderGraphics.data() + kWindowHeaderOffset + kWindowHeaderPlaneBytes * p;
        for (uint16_t i = 0; i < kSideStripBytes; ++i) {
            WriteBothCopies(static_cast<uint16_t>(row + kSideStripColumn + i), strip[kSideStripSource + i]);
        }
    }
}

}  // namespace

void SelectTextBlock(const uint8_t* block) {
    TextBlock = block;
}

void DrawTextRow(uint16_t y, uint16_t r) {
    DrawRow(y, WindowRowOffset(r), 0);
}

void DrawHighlightedTextRow(uint16_t y, uint16_t r) {
    SelectedLink = LineOfRow(y)[0];
    DrawRow(y, WindowRowOffset(r), kHighlightShift);
}

void DrawTextRowAtRingTop(uint16_t ringTop, uint16_t y, uint16_t r) {
    DrawRow(y, WindowRowOffset(r, ringTop), 0);
}

void FillWindow() {
    for (uint16_t r = kFirstFilledRow; r < kRingRows; ++r) DrawTextRow(static_cast<uint16_t>(TextPos + r), r);
}

void PrepareFont() {
    for (uint8_t& pixel : ReaderFont) {
        if (pixel == 0) pixel = kBackgroundColour;
    }
}

void ResetTextRenderer() {
    ReaderFont = StoredReaderFont;
    SelectedLink = 0;
    TextBlock = nullptr;
}
