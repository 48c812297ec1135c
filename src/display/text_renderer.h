// Draws one pixel row of a text block into the scroll window, normal or highlighted, with the side
// strip appended; fills the whole window; prepares the font.
#pragma once
#include <array>
#include <cstdint>

// The font as drawn: a copy of the stored font whose background bytes PrepareFont turns into 32.
extern std::array<uint8_t, 16384> ReaderFont;
extern uint16_t SelectedLink;  // link of the line most recently drawn highlighted

// The text block the rows are read from: the contents page or the article buffer.
void SelectTextBlock(const uint8_t* block);
// Text row y of the current block into window row r, in both copies of the ring.
void DrawTextRow(uint16_t y, uint16_t r);
// The same in highlight colours; SelectedLink := the link of the line holding row y.
void DrawHighlightedTextRow(uint16_t y, uint16_t r);
// DrawTextRow as if RingTop were `ringTop`.
void DrawTextRowAtRingTop(uint16_t ringTop, uint16_t y, uint16_t r);
// Window rows 24..209 from the current block at TextPos.
void FillWindow();
void PrepareFont();
void ResetTextRenderer();
