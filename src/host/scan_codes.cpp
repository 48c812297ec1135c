/*
 * Maps key-script names to set-1 scan codes and turns a press or release into the bytes the
 * keyboard sends. Named keys are checked first, then single digits and letters.
 */
#include "host/scan_codes.h"

#include <array>
#include <utility>

namespace host {
namespace {

// Each letter row's codes run on from its first key, so 'e' is 10h + 2 = 12h.
constexpr std::string_view kLetterRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
constexpr uint8_t kLetterRowCodes[] = {0x10, 0x1E, 0x2C};

constexpr std::array<std::pair<std::string_view, ScanCode>, 14> kNamedKeys = {{
    {"esc", {0x01, false}},
    {"enter", {0x1C, false}},
    {"kpenter", {0x1C, true}},
    {"f1", {0x3B, false}},
    {"f2", {0x3C, false}},
    {"up", {0x48, true}},
    {"down", {0x50, true}},
    {"left", {0x4B, true}},
    {"right", {0x4D, true}},
    {"kp8", {0x48, false}},
    {"kp2", {0x50, false}},
    {"kp4", {0x4B, false}},
    {"kp6", {0x4D, false}},
    {"space", {0x39, false}},
}};

}  // namespace

std::vector<uint8_t> ScanCodeBytes(ScanCode key, bool pressed) {
    std::vector<uint8_t> bytes;
    if (key.extended) bytes.push_back(0xE0);
    bytes.push_back(static_cast<uint8_t>(pressed ? key.code : key.code | 0x80));
    return bytes;
}

std::optional<ScanCode> KeyByName(std::string_view name) {
    for (const auto& [keyName, key] : kNamedKeys) {
        if (keyName == name) return key;
    }
    // Any other name longer than one character, or any uppercase letter, has no key.
    if (name.size() != 1) return std::nullopt;
    const char c = name[0];
    // Digits 1 to 9 run on from 02h, so '5' gives 02h + 4 = 06h; 0 comes after 9 at 0Bh.
    if (c >= '1' && c <= '9') return ScanCode{static_cast<uint8_t>(0x02 + (c - '1')), false};
    if (c == '0') return ScanCode{0x0B, false};
    for (size_t row = 0; row < 3; ++row) {
        if (const size_t column = kLetterRows[row].find(c); column != std::string_view::npos) {
            return ScanCode{static_cast<uint8_t>(kLetterRowCodes[row] + column), false};
        }
    }
    return std::nullopt;
}

}  // namespace host
