/*
 * Parses a base port as hexadecimal, dropping either one 0x prefix or one h suffix, and accepts
 * only a number that fills the text and lies on a 16-byte step from 200h to 260h.
 */
#include "host/gus_port.h"

#include <charconv>

namespace host {
namespace {

constexpr uint16_t kLowestPort = 0x200;
constexpr uint16_t kHighestPort = 0x260;

}  // namespace

bool ParseGusPort(const std::string& text, uint16_t& port) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        begin += 2;
    } else if (!text.empty() && (text.back() == 'h' || text.back() == 'H')) {
        --end;
    }
    uint16_t value = 0;
    const auto [at, error] = std::from_chars(begin, end, value, 16);
    if (begin == end || error != std::errc() || at != end) return false;
    // For example "225h" reads as 0x225 and fails the low-nibble test, and "270" lies above the
    // range.
    if (value < kLowestPort || value > kHighestPort || (value & 0x0F) != 0) return false;
    port = value;
    return true;
}

}  // namespace host
