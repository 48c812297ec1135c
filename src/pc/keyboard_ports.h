// The keyboard controller's ports and the set-1 scan-code protocol, shared by the program's keyboard
// handler and the model.
#pragma once
#include <cstdint>

namespace pc::keyboard {

constexpr uint16_t kDataPort = 0x60;
constexpr uint16_t kPortB = 0x61;
constexpr uint16_t kStatusPort = 0x64;

// Port 61h bit 7: set and cleared again, it tells the keyboard that its byte was taken, so that the
// next one may come.
constexpr uint8_t kAcknowledge = 0x80;
// Status port bit 0: a byte waits in the data port.
constexpr uint8_t kOutputFull = 0x01;

// Scan codes: bit 7 marks a release (break); E0h announces that the next code is an extended key's.
constexpr uint8_t kBreak = 0x80;
constexpr uint8_t kExtendedPrefix = 0xE0;

}  // namespace pc::keyboard
