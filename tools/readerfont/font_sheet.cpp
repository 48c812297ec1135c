/*
 * Draws all 256 stored glyphs into a square four-colour indexed image. Each 8x8 glyph is scaled
 * four times into its own cell of a 16 by 16 grid.
 */
#include "readerfont/font_sheet.h"

namespace readerfont {

namespace {

constexpr int kMagnification = 4;
constexpr int kGutter = 4;
constexpr int kCellPitch = 8 * kMagnification + kGutter;
// A cell is 32 pixels plus a 4-pixel gutter, 36 in all; the sheet is 16 x 36 + 4 = 580, the extra
// gutter closing the right and bottom edges.
constexpr int kSheetSide = 16 * kCellPitch + kGutter;

enum SheetColour : uint8_t { kGutterColour, kBackground, kEighthRowBackground, kInkColour };

void DrawGlyph(artwork::IndexedImage& sheet, int code, const uint8_t* glyph) {
    const int left = kGutter + code % 16 * kCellPitch;
    const int top = kGutter + code / 16 * kCellPitch;
    for (int y = 0; y < 8 * kMagnification; ++y) {
        for (int x = 0; x < 8 * kMagnification; ++x) {
            const int row = y / kMagnification;
            // Any non-zero stored byte is ink; pixel (x, y) reads stored row y/4, column x/4.
            const bool ink = glyph[row * 8 + x / kMagnification] != 0;
            sheet.at(left + x, top + y) = ink ? kInkColour : row == 7 ? kEighthRowBackground : kBackground;
        }
    }
}

}  // namespace

artwork::IndexedImage FontSheet(const std::vector<uint8_t>& storedBytes) {
    artwork::IndexedImage sheet(kSheetSide, kSheetSide);
    sheet.palette = {{96, 96, 96}, {24, 16, 88}, {64, 56, 152}, {136, 224, 255}};
    // Glyph code starts at byte code x 64, so storedBytes must hold 16384 bytes.
    for (int code = 0; code < 256; ++code) DrawGlyph(sheet, code, storedBytes.data() + code * 64);
    return sheet;
}

}  // namespace readerfont
