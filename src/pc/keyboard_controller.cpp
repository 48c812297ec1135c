#include "pc/keyboard_controller.h"

namespace pc {

void KeyboardController::send(uint8_t scanCode) {
    data_ = scanCode;
    full_ = true;
    cpu_.raiseIrq(1);
}

uint8_t KeyboardController::in8(uint16_t port) {
    switch (port) {
        case kDataPort:
            full_ = false;
            return data_;
        case kPortB:
            return portB_;
        case kStatusPort:
            return full_ ? 0x1D : 0x1C;
        default:
            return 0xFF;
    }
}

void KeyboardController::out8(uint16_t port, uint8_t value) {
    if (port != kPortB) return;
    if ((value & 0x80) && !(portB_ & 0x80)) ++acknowledgements_;
    portB_ = value;
}

}  // namespace pc
