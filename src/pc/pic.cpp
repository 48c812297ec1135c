#include "pc/pic.h"

namespace pc {

int Pic::nextDeliverable() const {
    for (int irq = 0; irq < 8; ++irq) {
        if (inService_ & bit(irq)) return -1;
        if ((requested_ & bit(irq)) && !(mask_ & bit(irq))) return irq;
    }
    return -1;
}

void Pic::beginService(int irq) {
    requested_ &= static_cast<uint8_t>(~bit(irq));
    inService_ |= bit(irq);
}

uint8_t Pic::in8(uint16_t port) {
    if (port == kMaskPort) return mask_;
    return readInService_ ? inService_ : requested_;
}

void Pic::out8(uint16_t port, uint8_t value) {
    if (port == kMaskPort) {
        mask_ = value;
        return;
    }
    if (value == 0x20) {  // non-specific end of interrupt
        for (int irq = 0; irq < 8; ++irq) {
            if (inService_ & bit(irq)) {
                inService_ &= static_cast<uint8_t>(~bit(irq));
                break;
            }
        }
    } else if ((value & 0x18) == 0x08 && (value & 0x02)) {  // OCW3: choose the register that reads back
        readInService_ = value & 0x01;
    }
}

}  // namespace pc
