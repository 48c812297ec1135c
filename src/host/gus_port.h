// The sound card's base port as a command line gives it, for the program's host and the player tool.
#pragma once
#include <cstdint>
#include <string>

namespace host {

// Hexadecimal, bare or marked: "220", "220h", "0x220". One of 200h, 210h, ..., 260h.
bool ParseGusPort(const std::string& text, uint16_t& port);

}  // namespace host
