/*
 * Turns the page's key events into scan-code bytes: held_ maps each held KeyboardEvent.code to its
 * scan code, each change appends make or break bytes to pending_, and take hands those bytes over
 * once per retrace.
 */
#include "host/web_keys.h"

#include "host/dom_keymap.h"

namespace host {

bool WebKeys::press(std::string_view code) {
    const auto key = ScanCodeForDomCode(code);
    // emplace fails for a code already in held_, so the browser's auto-repeat sends nothing more.
    if (key && held_.emplace(std::string(code), *key).second) send(*key, true);
    return key.has_value();
}

bool WebKeys::release(std::string_view code) {
    const auto held = held_.find(code);
    if (held != held_.end()) {
        send(held->second, false);
        held_.erase(held);
    }
    return ScanCodeForDomCode(code).has_value();
}

void WebKeys::releaseAll() {
    for (const auto& [code, key] : held_) send(key, false);
    held_.clear();
}

void WebKeys::tap(ScanCode key) {
    send(key, true);
    const std::vector<uint8_t> bytes = ScanCodeBytes(key, false);
    nextRetrace_.insert(nextRetrace_.end(), bytes.begin(), bytes.end());
}

std::vector<uint8_t> WebKeys::take() {
    std::vector<uint8_t> bytes;
    bytes.swap(pending_);
    // Bytes that a tap set aside for the next retrace become the result of the next take.
    pending_.swap(nextRetrace_);
    return bytes;
}

void WebKeys::send(ScanCode key, bool pressed) {
    const std::vector<uint8_t> bytes = ScanCodeBytes(key, pressed);
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

}  // namespace host
