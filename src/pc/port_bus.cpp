/*
 * Maps ports to devices through a table with one pointer per port, 65536 in all. A 16-bit access
 * goes to a device whole only when that device owns both bytes. Otherwise it splits into two byte
 * accesses, and any unclaimed half reads FFh.
 */
#include "pc/port_bus.h"

#include <algorithm>

namespace pc {

void PortBus::attach(uint16_t first, uint16_t last, PortDevice* device) {
    std::fill(devices_.begin() + first, devices_.begin() + last + 1, device);
}

void PortBus::detach(PortDevice* device) {
    std::replace(devices_.begin(), devices_.end(), device, static_cast<PortDevice*>(nullptr));
}

uint16_t PortBus::in16(uint16_t port) {
    // The port number wraps, so the partner of port FFFFh is port 0.
    const auto next = static_cast<uint16_t>(port + 1);
    PortDevice* device = find(port);
    if (device && find(next) == device) return device->in16(port);
    return static_cast<uint16_t>(in8(port) | in8(next) << 8);
}

void PortBus::out16(uint16_t port, uint16_t value) {
    const auto next = static_cast<uint16_t>(port + 1);
    PortDevice* device = find(port);
    if (device && find(next) == device) {
        device->out16(port, value);
        return;
    }
    out8(port, static_cast<uint8_t>(value));
    out8(next, static_cast<uint8_t>(value >> 8));
}

}  // namespace pc
