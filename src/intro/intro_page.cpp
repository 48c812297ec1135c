#include "intro/intro_page.h"

#include "data/glyph_map.h"
#include "data/intro_data.h"
#include "display/vga_helpers.h"
#include "intro/intro_layout.h"
#include "pc/platform.h"

uint16_t IntroTextPosition = 0;

namespace {

constexpr int kPageRows = 6;
constexpr int kPageColumns = 20;
constexpr int kCellLines = 20;
constexpr uint16_t kRowBytes = kCellLines * kIntroLineBytes;
constexpr int kCellBytes = 4;  // 16 pixels, four to a plane byte
constexpr int kGlyphRowBytes = 16;
constexpr int kGlyphBytes = 19 * kGlyphRowBytes;

}  // namespace

void DrawGlyphColumn(const uint8_t* source, uint16_t offset) {
    for (int line = 0; line < kCellLines; ++line) {
        pc::VideoWrite(static_cast<uint16_t>(offset + line * kIntroLineBytes), source[line * kGlyphRowBytes]);
    }
}

// Glyph column 4 k + p is plane p of the cell's byte k.
void DrawGlyphCell(const uint8_t* glyph, uint16_t cellOffset) {
    for (int byte = 0; byte < kCellBytes; ++byte) {
        for (int plane = 0; plane < 4; ++plane) {
            SetMapMask(static_cast<uint8_t>(1 << plane));
            DrawGlyphColumn(glyph + 4 * byte + plane, static_cast<uint16_t>(cellOffset + byte));
        }
    }
}

// The font is read from the whole artwork block, so the last glyph's 20th line comes from the
// picture's first bytes, which follow the font.
void DrawIntroPage(uint16_t area) {
    for (int row = 0; row < kPageRows; ++row) {
        for (int column = 0; column < kPageColumns; ++column) {
            const uint8_t glyph = GlyphMap[static_cast<uint8_t>(IntroText[IntroTextPosition])];
            ++IntroTextPosition;
            DrawGlyphCell(IntroData.data() + kIntroFontOffset + glyph * kGlyphBytes,
                          static_cast<uint16_t>(area + row * kRowBytes + column * kCellBytes));
        }
    }
}
