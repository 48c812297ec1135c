/*
 * Feeds bytes through the test machine's keyboard to the installed interrupt handler, and checks
 * KeyStateTable and ExtendedPrefix after each sequence. The tests also check that every byte is
 * acknowledged with the interrupt ended, and that removing the handler hands the bytes back to the
 * BIOS.
 */
#include <gtest/gtest.h>

#include <vector>

#include "input/keyboard.h"
#include "support/machine_test.h"

namespace {

class KeyboardTest : public testing_support::MachineTest {
  protected:
    // Each test starts with a cleared table and the handler in place.
    KeyboardTest() {
        ResetKeyboardState();
        InstallKeyboardHandler();
    }
    void send(std::initializer_list<uint8_t> bytes) {
        for (const uint8_t b : bytes) machine.keyboard.send(b);
    }
};

TEST_F(KeyboardTest, GreyKeysAreAPartFromTheKeypadKeys) {
    send({0xE0, 0x48});
    // With the E0 prefix, a make sets the entry at code | 80h, so grey Up uses C8. The keypad key
    // keeps 48, and each key clears only its own entry.
    EXPECT_EQ(KeyStateTable[0xC8], 1);
    EXPECT_EQ(KeyStateTable[0x48], 0);
    send({0x48});
    EXPECT_EQ(KeyStateTable[0x48], 1);
    send({0xE0, 0xC8});
    EXPECT_EQ(KeyStateTable[0xC8], 0);
    EXPECT_EQ(KeyStateTable[0x48], 1);
}

TEST_F(KeyboardTest, BreakCodesClearWhetherOrNotTheMakeCodeWasSeen) {
    // A break clears the entry even with no make before it, and sets nothing for a key never
    // pressed.
    KeyStateTable[0x1C] = 1;
    send({0x9C, 0x81});
    EXPECT_EQ(KeyStateTable[0x1C], 0);
    EXPECT_EQ(KeyStateTable[0x01], 0);
}

TEST_F(KeyboardTest, ThePrefixLastsForOneByteOnly) {
    // E0 then D0 clears entry D0. The plain 50 that follows sets entry 50, so the prefix is
    // cleared after one byte.
    send({0xE0, 0xD0, 0x50});
    EXPECT_EQ(KeyStateTable[0xD0], 0);
    EXPECT_EQ(KeyStateTable[0x50], 1);
    EXPECT_EQ(ExtendedPrefix, 0);
}

TEST_F(KeyboardTest, FakeShiftsAroundGreyKeysTouchOnlyEntryAA) {
    // The prefixed fake shift sets entry AA. Its prefixed break clears it again and leaves the
    // whole table zero.
    send({0xE0, 0x2A});
    EXPECT_EQ(KeyStateTable[0xAA], 1);
    send({0xE0, 0xAA});
    for (int k = 0; k < 256; ++k) EXPECT_EQ(KeyStateTable[k], 0) << k;
}

TEST_F(KeyboardTest, ThePauseSequenceLeavesNothingDown) {
    send({0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5});
    EXPECT_EQ(KeyStateTable[0x1D], 0);
    EXPECT_EQ(KeyStateTable[0x45], 0);
    EXPECT_EQ(KeyStateTable[0x61], 0);
}

TEST_F(KeyboardTest, EveryByteIsAcknowledgedAndEndsItsInterrupt) {
    send({0xE0, 0x48, 0x01});
    EXPECT_EQ(machine.keyboard.acknowledgements(), 3u);
    EXPECT_EQ(machine.pic.inService(), 0);
    EXPECT_EQ(machine.biosKeyboardCalls(), 0u);
}

TEST_F(KeyboardTest, RemovingTheHandlerGivesTheKeyboardBackToTheSystem) {
    RemoveKeyboardHandler();
    send({0x01});
    EXPECT_EQ(KeyStateTable[0x01], 0);
    EXPECT_EQ(machine.biosKeyboardCalls(), 1u);
}

}  // namespace
