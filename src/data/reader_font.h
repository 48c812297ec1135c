// The reader's 8x8 font as stored: 256 glyphs of 64 bytes, one byte per pixel. Byte g * 64 + row * 8
// + x is pixel x of that row of glyph g: 0 background, 35 ink.
#pragma once
#include <array>
#include <cstdint>

extern const std::array<uint8_t, 16384> StoredReaderFont;
