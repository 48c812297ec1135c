// 8259 interrupt controller (master only): request, in-service and mask registers; a non-specific
// end of interrupt (20h to port 20h) ends the highest-priority interrupt in service.
#pragma once
#include <cstdint>

#include "pc/pic_ports.h"
#include "pc/port_bus.h"

namespace pc {

class Pic : public PortDevice {
  public:
    void request(int irq) { requested_ |= bit(irq); }
    // The IRQ to deliver next, or -1: requested, not masked, and above everything in service.
    int nextDeliverable() const;
    void beginService(int irq);

    uint8_t inService() const { return inService_; }

    uint8_t in8(uint16_t port) override;
    void out8(uint16_t port, uint8_t value) override;

  private:
    static uint8_t bit(int irq) { return static_cast<uint8_t>(1u << irq); }
    uint8_t requested_ = 0;
    uint8_t inService_ = 0;
    uint8_t mask_ = 0;
    bool readInService_ = false;
};

}  // namespace pc
