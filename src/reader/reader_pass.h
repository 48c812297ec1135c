// What every pass of the menu and viewer loops shares: its work begins 50 scan lines into the frame.
#pragma once
#include <cstdint>

#include "display/vga_helpers.h"
#include "input/keyboard.h"

constexpr uint16_t kWorkStartLine = 50;

inline void WaitForWorkTime() {
    WaitRetrace();
    WaitScanlines(kWorkStartLine);
}
