// The host keyboard as PC scan codes (set 1).
#pragma once
#include <SDL.h>

#include <optional>

#include "host/scan_codes.h"

namespace host {

std::optional<ScanCode> ScanCodeForSdl(SDL_Scancode scancode);

}  // namespace host
