// The reader's display mode, 360 x 240 in 256 colours, and its screen layout: the scroll window's
// ring of 210 rows kept twice in video memory, the title strip, the logo below the split, and the
// save area for the whole screen.
#pragma once
#include <cstdint>

constexpr uint16_t kRowBytes = 90;                          // one pixel row in each plane
constexpr uint16_t kRingRows = 210;                         // rows of the scroll window's ring
constexpr uint16_t kRingOffset = 64 * kRowBytes;            // video offset of ring row 0
constexpr uint16_t kRingCopyBytes = kRingRows * kRowBytes;  // the second copy follows the first
constexpr uint16_t kSavedScreenBytes = 52800;               // logo, both ring copies and a little more

// Window rows, counted from the top of the scroll window.
constexpr uint16_t kStripRows = 25;             // rows 0..24: the title strip (WindowHeader)
constexpr uint16_t kFirstTextRow = kStripRows;  // the first row of text under the strip
constexpr uint16_t kHiddenRow = kRingRows - 1;  // row 209, below the screen; a step down fills it
constexpr uint16_t kBarTop = 104;               // the contents menu's highlight bar: rows 104..111
constexpr uint16_t kBarRows = 8;

extern uint16_t RingTop;  // ring row shown at window row 0
extern uint16_t TextPos;  // text row of the current block shown at window row 0

void SetReaderMode();
void ShowReaderFrame();
void DrawLogo();
void DrawWindowHeader();
void SetWindowStart();
void SaveScreen();
void RestoreScreen();
void ResetReaderMode();

// Video offset of window row r at the current RingTop, without wrap at the ring's end, in 16 bits.
uint16_t WindowRowOffset(uint16_t r);
// The same with ring row `ringTop` at window row 0.
uint16_t WindowRowOffset(uint16_t r, uint16_t ringTop);
