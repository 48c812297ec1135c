// PC keyboard scan codes (set 1): a key's make code, 80h added for its break code, and the E0h prefix
// for the grey keys.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace host {

struct ScanCode {
    uint8_t code;
    bool extended;  // sent after an E0h prefix
};

std::vector<uint8_t> ScanCodeBytes(ScanCode key, bool pressed);

// The key names of key scripts: esc enter kpenter f1 f2 up down left right kp8 kp2 kp4 kp6 space,
// the letters a..z and the digits 0..9.
std::optional<ScanCode> KeyByName(std::string_view name);

}  // namespace host
