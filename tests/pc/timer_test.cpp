/*
 * Checks that channel 0 of the interval timer, set up through ports 43h and 40h, expires at the
 * input clock divided by the written divisor.
 */
#include <gtest/gtest.h>

#include "pc/pit.h"

namespace {

TEST(Timer, ExpiriesComeAtTheInputClockOverTheDivisor) {
    struct Case {
        uint16_t written;
        double perSecond;
    };
    // A written 0 acts as 65536, the slowest rate.
    for (const Case c : {Case{1209, 986.92}, Case{0, 18.2065}, Case{1193, 1000.15}}) {
        const int64_t now = 0;
        pc::Pit pit(now);
        pit.out8(0x43, 0x36);
        pit.out8(0x40, static_cast<uint8_t>(c.written));
        pit.out8(0x40, static_cast<uint8_t>(c.written >> 8));
        EXPECT_NEAR(pit.rateHz(), c.perSecond, 0.01) << c.written;
        EXPECT_NEAR(static_cast<double>(pit.nextExpiry()), 1e9 / c.perSecond, 1e9 / c.perSecond * 1e-4);
    }
}

}  // namespace
