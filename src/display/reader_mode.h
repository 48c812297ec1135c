// The reader's display mode, 360 x 240 in 256 colours, and its screen layout: the scroll window's
// ring of 210 rows kept twice in video memory, the title strip, the logo below the split, and the
// save area for the whole screen.
#pragma once
#include <cstdint>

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
