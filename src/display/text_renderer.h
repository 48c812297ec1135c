// Draws one pixel row of a text block into the scroll window, normal or highlighted.
#pragma once
#include <cstdint>

extern uint16_t SelectedLink;

// The text block the rows are read from: the contents page or the article buffer.
void SelectTextBlock(const uint8_t* block);
void DrawTextRow(uint16_t y, uint16_t r);
void DrawHighlightedTextRow(uint16_t y, uint16_t r);
void FillWindow();
void PrepareFont();
void ResetTextRenderer();
