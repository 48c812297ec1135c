// Keyboard controller: scan-code bytes from the host are placed one at a time in the data
// port (60h) and announced with IRQ 1. Port 61h reads back what was written; a write that sets bit 7
// acknowledges the byte (counted, for tests). Port 64h bit 0 tells whether a byte waits in 60h.
#pragma once
#include <cstdint>

#include "pc/cpu.h"
#include "pc/keyboard_ports.h"
#include "pc/port_bus.h"

namespace pc {

class KeyboardController : public PortDevice {
  public:
    explicit KeyboardController(Cpu& cpu) : cpu_(cpu) {}

    // Places the byte in the data port and raises IRQ 1 for it.
    void send(uint8_t scanCode);

    uint32_t acknowledgements() const { return acknowledgements_; }

    uint8_t in8(uint16_t port) override;
    void out8(uint16_t port, uint8_t value) override;

  private:
    Cpu& cpu_;
    uint8_t data_ = 0;
    bool full_ = false;
    uint8_t portB_ = 0;
    uint32_t acknowledgements_ = 0;
};

}  // namespace pc
