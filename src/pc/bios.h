// The BIOS video service: set mode 13h (320 x 200 in 256 colours, chained) or mode 3 (80 x 25 colour
// text). Each mode set loads the mode's registers and the default palette and clears display memory.
#pragma once
#include <cstdint>

#include "pc/vga/vga.h"
#include "pc/video_modes.h"

namespace pc {

class Bios {
  public:
    explicit Bios(Vga& vga) : vga_(vga) {}

    void setVideoMode(uint8_t mode);
    uint8_t videoMode() const { return mode_; }

  private:
    Vga& vga_;
    uint8_t mode_ = kVideoModeText;
};

}  // namespace pc
