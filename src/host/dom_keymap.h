// The browser's keys: KeyboardEvent.code values (the key's place on the keyboard, whatever its
// layout) to PC scan codes, the grey keys apart from the keypad's.
#pragma once
#include <optional>
#include <string_view>

#include "host/scan_codes.h"

namespace host {

std::optional<ScanCode> ScanCodeForDomCode(std::string_view code);

}  // namespace host
