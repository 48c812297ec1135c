// The reader's text face made from the 8x8 source font: every glyph outside the box-drawing and
// block range leaves column 7 blank, so that letters never touch, and row 7 blank, so that lines
// stay apart, except for the tails of the lowercase letters with descenders; glyphs drawn six
// columns wide are widened to seven; box-drawing and block glyphs keep reaching the cell edges so
// that neighbours join.
#pragma once
#include <cstdint>
#include <vector>

#include "readerfont/font_text.h"

namespace readerfont {

constexpr uint8_t kInk = 35;
constexpr int kFirstBoxGlyph = 176;
constexpr int kLastBoxGlyph = 223;

Glyph ReaderGlyph(int code, const Glyph& source);

// 256 glyphs of 64 bytes, row by row: 0 background, kInk ink.
std::vector<uint8_t> StoredFontBytes(const Font& source);

}  // namespace readerfont
