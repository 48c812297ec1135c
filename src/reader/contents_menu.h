// The contents menu: the contents page scrolls under a fixed highlight bar; the line under the bar
// is the selection.
#pragma once
#include <cstdint>

// A downward move starts only while TextPos is at most this: the bar then reaches the closing line.
// From the byte offsets of the first entry (line 13) and of a point inside the closing line (76).
constexpr int16_t MenuScrollBound = static_cast<int16_t>((3202 - 546) / 42 * 8);

// Returns when ESC is held, or Enter while the highlighted line carries a link (in SelectedLink).
void ContentsMenu();
// The bar's eight rows (window rows 104..111), highlighted or normal, at RingTop and TextPos.
void DrawHighlightBar();
void ClearHighlightBar();
// One pixel row of scrolling with the bar kept in place.
void MenuStepDown();
void MenuStepUp();
