/*
 * Holds one scan code at a time for a keyboard handler's port reads. Status bit 0 stays set from
 * send until the data port is read.
 */
#include "pc/keyboard_controller.h"

namespace pc {
namespace {

// Status bits other than "output full": system flag, command/data and keyboard not inhibited.
constexpr uint8_t kStatusIdle = 0x1C;

}  // namespace

void KeyboardController::send(uint8_t scanCode) {
    // An unread byte is overwritten.
    data_ = scanCode;
    full_ = true;
    cpu_.raiseIrq(pic::kKeyboardIrq);
}

uint8_t KeyboardController::in8(uint16_t port) {
    switch (port) {
        case keyboard::kDataPort:
            full_ = false;
            return data_;
        case keyboard::kPortB:
            return portB_;
        case keyboard::kStatusPort:
            return kStatusIdle | (full_ ? keyboard::kOutputFull : 0);
        default:
            return 0xFF;
    }
}

void KeyboardController::out8(uint16_t port, uint8_t value) {
    if (port != keyboard::kPortB) return;
    // Counts only a change of bit 7 from 0 to 1, so repeated writes with it set count once.
    if ((value & keyboard::kAcknowledge) && !(portB_ & keyboard::kAcknowledge)) ++acknowledgements_;
    portB_ = value;
}

}  // namespace pc
