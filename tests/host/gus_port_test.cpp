// The card's port as the program's host and the player tool read it.
#include <gtest/gtest.h>

#include "host/gus_port.h"

namespace {

// Accepts hexadecimal with or without 0x or h, in steps of 10h from 200h to 260h.
TEST(GusPort, HexadecimalBareOrMarkedFrom200hTo260h) {
    const std::vector<std::pair<const char*, uint16_t>> accepted = {
        {"220", 0x220},   {"220h", 0x220}, {"220H", 0x220}, {"0x220", 0x220},
        {"0X240", 0x240}, {"200", 0x200},  {"260h", 0x260}};
    for (const auto& [text, expected] : accepted) {
        uint16_t port = 0;
        EXPECT_TRUE(host::ParseGusPort(text, port)) << text;
        EXPECT_EQ(port, expected) << text;
    }
}

TEST(GusPort, OtherTextIsRefusedAndLeavesThePortAlone) {
    // 225 is off the 10h grid, and 544 is read as hex and is out of range; both markers at once,
    // stray spaces and signs are refused, and a refused parse leaves the port as it was.
    for (const char* text :
         {"", "h", "0x", "225", "1F0", "270", "280h", "0x220h", "22O", " 220", "220 ", "-220", "544"}) {
        uint16_t port = 0x220;
        EXPECT_FALSE(host::ParseGusPort(text, port)) << text;
        EXPECT_EQ(port, 0x220) << text;
    }
}

}  // namespace
