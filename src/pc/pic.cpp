/*
 * Keeps the request, in-service and mask registers as bit sets, with IRQ 0 at the highest
 * priority. Delivery takes the lowest requested, unmasked IRQ, and beginService moves it from
 * requested to in service.
 */
#include "pc/pic.h"

namespace pc {

int Pic::nextDeliverable() const {
    for (int irq = 0; irq < 8; ++irq) {
        // An IRQ in service blocks itself and every lower one: with IRQ 0 in service and IRQ 1
        // requested, the result is -1.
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
    if (port == pic::kMaskPort) return mask_;
    return readInService_ ? inService_ : requested_;
}

void Pic::out8(uint16_t port, uint8_t value) {
    if (port == pic::kMaskPort) {
        mask_ = value;
        return;
    }
    if (value == pic::kNonSpecificEndOfInterrupt) {
        for (int irq = 0; irq < 8; ++irq) {
            if (inService_ & bit(irq)) {
                inService_ &= static_cast<uint8_t>(~bit(irq));
                break;
            }
        }
    } else if ((value & pic::kOcw3Mask) == pic::kOcw3 && (value & pic::kOcw3ReadRegister)) {
        readInService_ = value & pic::kOcw3InService;
    }
}

}  // namespace pc
