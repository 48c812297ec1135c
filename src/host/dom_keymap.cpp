/*
 * Translates browser keyboard code strings into PC scan codes. Letter and digit codes become a
 * one-character name that is passed to KeyByName. Every other code is looked up in a fixed table
 * of 67 names, and anything unmatched yields no value. In that table the second member is true for
 * keys whose code another key also has, such as Enter and NumpadEnter at 1Ch or Numpad8 and
 * ArrowUp at 48h, and for the Meta and ContextMenu keys.
 */
#include "host/dom_keymap.h"

#include <array>
#include <string>
#include <utility>

namespace host {
namespace {

// Every key of the 102-key keyboard but the letters and digits, which KeyByName knows.
constexpr std::array<std::pair<std::string_view, ScanCode>, 67> kKeys = {{
    {"Escape", {0x01, false}},
    {"Minus", {0x0C, false}},
    {"Equal", {0x0D, false}},
    {"Backspace", {0x0E, false}},
    {"Tab", {0x0F, false}},
    {"BracketLeft", {0x1A, false}},
    {"BracketRight", {0x1B, false}},
    {"Enter", {0x1C, false}},
    {"ControlLeft", {0x1D, false}},
    {"Semicolon", {0x27, false}},
    {"Quote", {0x28, false}},
    {"Backquote", {0x29, false}},
    {"ShiftLeft", {0x2A, false}},
    {"Backslash", {0x2B, false}},
    {"Comma", {0x33, false}},
    {"Period", {0x34, false}},
    {"Slash", {0x35, false}},
    {"ShiftRight", {0x36, false}},
    {"NumpadMultiply", {0x37, false}},
    {"AltLeft", {0x38, false}},
    {"Space", {0x39, false}},
    {"CapsLock", {0x3A, false}},
    {"F1", {0x3B, false}},
    {"F2", {0x3C, false}},
    {"F3", {0x3D, false}},
    {"F4", {0x3E, false}},
    {"F5", {0x3F, false}},
    {"F6", {0x40, false}},
    {"F7", {0x41, false}},
    {"F8", {0x42, false}},
    {"F9", {0x43, false}},
    {"F10", {0x44, false}},
    {"NumLock", {0x45, false}},
    {"ScrollLock", {0x46, false}},
    {"Numpad7", {0x47, false}},
    {"Numpad8", {0x48, false}},
    {"Numpad9", {0x49, false}},
    {"NumpadSubtract", {0x4A, false}},
    {"Numpad4", {0x4B, false}},
    {"Numpad5", {0x4C, false}},
    {"Numpad6", {0x4D, false}},
    {"NumpadAdd", {0x4E, false}},
    {"Numpad1", {0x4F, false}},
    {"Numpad2", {0x50, false}},
    {"Numpad3", {0x51, false}},
    {"Numpad0", {0x52, false}},
    {"NumpadDecimal", {0x53, false}},
    {"IntlBackslash", {0x56, false}},
    {"F11", {0x57, false}},
    {"F12", {0x58, false}},
    {"NumpadEnter", {0x1C, true}},
    {"ControlRight", {0x1D, true}},
    {"NumpadDivide", {0x35, true}},
    {"AltRight", {0x38, true}},
    {"Home", {0x47, true}},
    {"ArrowUp", {0x48, true}},
    {"PageUp", {0x49, true}},
    {"ArrowLeft", {0x4B, true}},
    {"ArrowRight", {0x4D, true}},
    {"End", {0x4F, true}},
    {"ArrowDown", {0x50, true}},
    {"PageDown", {0x51, true}},
    {"Insert", {0x52, true}},
    {"Delete", {0x53, true}},
    {"MetaLeft", {0x5B, true}},
    {"MetaRight", {0x5C, true}},
    {"ContextMenu", {0x5D, true}},
}};

// ASCII uppercase only, so "Keya" fails here, falls through to the table and matches nothing.
bool IsUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<ScanCode> ScanCodeForDomCode(std::string_view code) {
    // "KeyA".."KeyZ" and "Digit0".."Digit9".
    if (code.size() == 4 && code.starts_with("Key") && IsUpperLetter(code[3])) {
        // Lowercased: "KeyQ" gives 'Q' − 'A' + 'a' = 'q', and KeyByName("q") decides the result.
        return KeyByName(std::string(1, static_cast<char>(code[3] - 'A' + 'a')));
    }
    // "Digit7" has size 6 and passes "7". "Digit" alone and "Digit10" fail the size test and go on
    // to the table search.
    if (code.size() == 6 && code.starts_with("Digit") && IsDigit(code[5])) return KeyByName(code.substr(5));
    // Linear search; the names in kKeys are all different, so at most one entry matches.
    for (const auto& [name, key] : kKeys) {
        if (name == code) return key;
    }
    // Empty strings and names not in the table end here.
    return std::nullopt;
}

}  // namespace host
