// The intro's page changes and pauses, one step per retrace.
#pragma once

// Moves the display from the upper page to the lower page, one line per frame for 120 frames.
void ScrollToLowerPage();
// Moves the display from the lower page back to the upper page.
void ScrollToUpperPage();
// Holds the screen for 280 frames; returns true at once when ESC is down after a retrace.
bool IntroPause();
