// Drawing the credits pages: 6 rows of 20 characters from IntroText in the 16 x 19 intro font, each
// character in a 16 x 20 cell whose last line is blank.
#pragma once
#include <cstdint>

// Index of the next IntroText character to draw.
extern uint16_t IntroTextPosition;

// Draws the next 120 characters of IntroText as a whole page into the area at `area` (0 or 16000).
void DrawIntroPage(uint16_t area);

// Draws one glyph as a 16 x 20 cell whose top-left plane byte is `cellOffset`. `glyph` points at the
// glyph's first row; the 20th line comes from the 16 bytes after its 19 rows.
void DrawGlyphCell(const uint8_t* glyph, uint16_t cellOffset);

// Writes one plane byte of a cell for its 20 lines, 80 bytes apart on screen, taking every 16th byte
// from `source` (one glyph column). The map mask must already select the plane.
void DrawGlyphColumn(const uint8_t* source, uint16_t offset);
