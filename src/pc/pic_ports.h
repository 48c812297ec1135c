// The 8259 interrupt controller's ports and the commands the program and the model share.
#pragma once
#include <cstdint>

namespace pc::pic {

constexpr uint16_t kCommandPort = 0x20;
constexpr uint16_t kMaskPort = 0x21;

constexpr uint8_t kNonSpecificEndOfInterrupt = 0x20;  // ends the highest-priority IRQ in service
// OCW3 chooses which register the command port reads back: bits 4..3 = 01, bit 1 set, bit 0 the
// in-service register (1) or the request register (0).
constexpr uint8_t kOcw3Mask = 0x18;
constexpr uint8_t kOcw3 = 0x08;
constexpr uint8_t kOcw3ReadRegister = 0x02;
constexpr uint8_t kOcw3InService = 0x01;

// IRQ n reaches the CPU through interrupt vector 8 + n.
constexpr uint8_t kFirstVector = 8;
constexpr int kTimerIrq = 0;
constexpr int kKeyboardIrq = 1;

}  // namespace pc::pic
