// The keys the page hands to the web host, as scan-code bytes for the next retrace: a key counts
// once while held (no auto-repeat), a release without a press is dropped (the key that started the
// page, Alt+Enter's Enter), and everything held is released when the page loses focus.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/scan_codes.h"

namespace host {

class WebKeys {
  public:
    // `code` is a KeyboardEvent.code. False for a key the PC keyboard does not have.
    bool press(std::string_view code);
    bool release(std::string_view code);
    void releaseAll();
    // Pressed now and released one retrace later: held across exactly one frame of the program.
    void tap(ScanCode key);

    // The bytes to deliver at this retrace, in the order the keys came.
    std::vector<uint8_t> take();

  private:
    void send(ScanCode key, bool pressed);

    std::map<std::string, ScanCode, std::less<>> held_;
    std::vector<uint8_t> pending_;
    std::vector<uint8_t> nextRetrace_;
};

}  // namespace host
