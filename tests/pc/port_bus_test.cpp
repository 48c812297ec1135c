/*
 * Exercises the I/O port bus, which routes each byte or word access to the device attached over an
 * inclusive port range and answers for ports that no device holds. A 16-bit access reaches a
 * device whole only when its range covers both bytes. Otherwise it is split into two byte
 * accesses, with the low byte at the lower port.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pc/port_bus.h"

namespace {

// Records byte accesses; answers reads with the low byte of the port.
class RecordingDevice : public pc::PortDevice {
  public:
    uint8_t in8(uint16_t port) override { return static_cast<uint8_t>(port); }
    void out8(uint16_t port, uint8_t value) override { writes.push_back({port, value}); }
    std::vector<std::pair<uint16_t, uint8_t>> writes;
};

class WordDevice : public RecordingDevice {
  public:
    // Overrides the word accesses so that a whole 16-bit transfer can be told apart from two byte
    // accesses.
    uint16_t in16(uint16_t) override { return 0xBEEF; }
    void out16(uint16_t port, uint16_t value) override { words.push_back({port, value}); }
    std::vector<std::pair<uint16_t, uint16_t>> words;
};

TEST(PortBus, UnknownPortsReadFFAndIgnoreWrites) {
    pc::PortBus bus;
    RecordingDevice device;
    bus.attach(0x300, 0x301, &device);
    bus.out8(0x2FF, 1);
    EXPECT_EQ(bus.in8(0x2FF), 0xFF);
    EXPECT_EQ(bus.in16(0x2FE), 0xFFFF);
    EXPECT_TRUE(device.writes.empty());
}

TEST(PortBus, WordAccessReachesADeviceWholeOnlyWhenItHoldsBothPorts) {
    pc::PortBus bus;
    WordDevice whole;
    RecordingDevice single;
    bus.attach(0x104, 0x105, &whole);
    bus.attach(0x3C4, 0x3C4, &single);
    bus.out16(0x104, 0x1234);
    EXPECT_EQ(bus.in16(0x104), 0xBEEF);
    ASSERT_EQ(whole.words.size(), 1u);
    EXPECT_EQ(whole.words[0].second, 0x1234);

    // Only 3C4h belongs to the device: the index goes to it, the value to 3C5h, where nothing answers.
    bus.out16(0x3C4, 0x0F02);
    ASSERT_EQ(single.writes.size(), 1u);
    EXPECT_EQ(single.writes[0], (std::pair<uint16_t, uint8_t>{0x3C4, 0x02}));
    // The low byte C4h comes from the device, which echoes its port's low byte, and the high byte
    // FFh comes from the empty port 3C5h.
    EXPECT_EQ(bus.in16(0x3C4), 0xFFC4);
}

TEST(PortBus, DetachedDevicesNoLongerAnswer) {
    pc::PortBus bus;
    RecordingDevice device;
    bus.attach(0x40, 0x43, &device);
    EXPECT_EQ(bus.in8(0x41), 0x41);
    bus.detach(&device);
    EXPECT_EQ(bus.in8(0x41), 0xFF);
}

}  // namespace
