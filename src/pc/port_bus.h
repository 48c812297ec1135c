// The I/O port space: devices claim port ranges; an unclaimed port reads FFh and ignores writes.
#pragma once
#include <cstdint>
#include <vector>

namespace pc {

class PortDevice {
  public:
    virtual ~PortDevice() = default;
    virtual uint8_t in8(uint16_t port) = 0;
    virtual void out8(uint16_t port, uint8_t value) = 0;
    // A 16-bit access reaches the device whole only when it claims both ports; by default it is
    // the low byte at the port and the high byte at the port after it.
    virtual uint16_t in16(uint16_t port) {
        return static_cast<uint16_t>(in8(port) | in8(static_cast<uint16_t>(port + 1)) << 8);
    }
    virtual void out16(uint16_t port, uint16_t value) {
        out8(port, static_cast<uint8_t>(value));
        out8(static_cast<uint16_t>(port + 1), static_cast<uint8_t>(value >> 8));
    }
};

class PortBus {
  public:
    PortBus() : devices_(0x10000, nullptr) {}

    void attach(uint16_t first, uint16_t last, PortDevice* device);
    void detach(PortDevice* device);

    // The byte accesses are the program's most frequent calls (a sample upload makes five a byte),
    // so they are inline: one table load and the device's own handler.
    uint8_t in8(uint16_t port) {
        PortDevice* device = find(port);
        return device ? device->in8(port) : 0xFF;
    }
    void out8(uint16_t port, uint8_t value) {
        if (PortDevice* device = find(port)) device->out8(port, value);
    }
    uint16_t in16(uint16_t port);
    void out16(uint16_t port, uint16_t value);

  private:
    PortDevice* find(uint16_t port) const { return devices_[port]; }
    std::vector<PortDevice*> devices_;  // by port number
};

}  // namespace pc
