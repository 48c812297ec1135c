// The live host: an SDL2 window with a 4:3 picture and crisp scaling, SDL2 audio, the host keyboard
// as PC scan codes, frames paced at the display mode's own refresh rate.
#pragma once

#include "host/options.h"

namespace host {

// Returns the program's return code, or 2 when the window or the host's files fail.
int RunLive(const HostOptions& options);

}  // namespace host
