/*
 * Drives the emulated machine's interrupt path: a test installs a handler on a CPU vector, raises
 * an IRQ line or sends a keyboard byte, and counts how often the handler ran. The shared counter
 * `calls` is reset by the fixture's constructor, which gtest runs anew for each test. Handlers
 * that write 20h to port 20h send the interrupt controller its end of interrupt, and until that
 * write the tests show the same line is not delivered again.
 */
#include <gtest/gtest.h>

#include "support/machine_test.h"

namespace {

int calls = 0;
void CountingHandler() {
    ++calls;
    pc::machine().ports.out8(0x20, 0x20);
}
void HandlerWithoutEoi() {
    ++calls;
}

class Interrupts : public testing_support::MachineTest {
  protected:
    Interrupts() { calls = 0; }
};

TEST_F(Interrupts, AreDeliveredOnlyWhileEnabledAndPendingOnesComeAtSti) {
    machine.cpu.setVector(9, CountingHandler);
    machine.cpu.cli();
    // Interrupts are off, so IRQ 1 (vector 9) stays pending and is delivered during sti().
    machine.cpu.raiseIrq(1);
    EXPECT_EQ(calls, 0);
    machine.cpu.sti();
    EXPECT_EQ(calls, 1);
    machine.cpu.raiseIrq(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(Interrupts, RaisedWhileMaskedTheyCollapseIntoOne) {
    machine.cpu.setVector(8, CountingHandler);
    machine.cpu.cli();
    machine.cpu.raiseIrq(0);
    machine.cpu.raiseIrq(0);
    machine.cpu.sti();
    EXPECT_EQ(calls, 1);
}

TEST_F(Interrupts, AHandlerThatSendsNoEndOfInterruptBlocksItsLine) {
    machine.cpu.setVector(9, HandlerWithoutEoi);
    machine.cpu.raiseIrq(1);
    machine.cpu.raiseIrq(1);
    EXPECT_EQ(calls, 1);
    machine.ports.out8(0x20, 0x20);
    machine.cpu.raiseIrq(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(Interrupts, InsideAHandlerCliAndStiOnlyChangeItsOwnFlag) {
    // Static so that the capture-less lambda installed as the handler can write it.
    static bool enabledInside = true;
    machine.cpu.setVector(9, [] {
        pc::Machine& m = pc::machine();
        m.cpu.sti();
        m.cpu.cli();
        enabledInside = m.cpu.interruptsEnabled();
        m.ports.out8(0x20, 0x20);
    });
    machine.cpu.raiseIrq(1);
    EXPECT_FALSE(enabledInside);
    // Leaving the handler restores the flag that was in force when the IRQ came.
    EXPECT_TRUE(machine.cpu.interruptsEnabled());
}

TEST_F(Interrupts, TheBiosStandInsCountTheirCalls) {
    machine.cpu.raiseIrq(0);
    machine.cpu.raiseIrq(0);
    machine.keyboard.send(0x1E);
    EXPECT_EQ(machine.biosTimerTicks(), 2u);
    EXPECT_EQ(machine.biosKeyboardCalls(), 1u);
}

TEST_F(Interrupts, TheKeyboardControllerHoldsTheByteAndCountsAcknowledgements) {
    static uint8_t received = 0;
    machine.cpu.setVector(9, [] {
        pc::Machine& m = pc::machine();
        received = m.ports.in8(0x60);
        const uint8_t portB = m.ports.in8(0x61);
        m.ports.out8(0x61, portB | 0x80);
        m.ports.out8(0x61, portB & 0x7F);
        m.ports.out8(0x20, 0x20);
    });
    machine.keyboard.send(0xE0);
    EXPECT_EQ(received, 0xE0);
    EXPECT_EQ(machine.keyboard.acknowledgements(), 1u);
    EXPECT_EQ(machine.ports.in8(0x64) & 1, 0);
}

}  // namespace
