#include <gtest/gtest.h>

#include "support/machine_test.h"

namespace {

class Beam : public testing_support::MachineTest {
  protected:
    Beam() { machine.bios.setVideoMode(0x13); }
    uint8_t status() { return machine.ports.in8(0x3DA); }
    const pc::VgaTiming& timing() { return machine.vga.beam().timing(); }
    double line() { return static_cast<double>(machine.now()) / timing().lineNs; }
};

TEST_F(Beam, RetraceLastsTwoScanlinesFromLine412InMode13h) {
    while (!(status() & 0x08)) {
    }
    // The read that saw the retrace moved time on to its end.
    EXPECT_NEAR(line(), 414, 0.01);
    EXPECT_EQ(machine.retraces(), 1u);
}

TEST_F(Beam, DisplayDisabledGoesUpAtTheEndOfEachActiveLine) {
    while (status() & 0x01) {
    }
    while (!(status() & 0x01)) {
    }
    // The read that saw it came at the end of line 0's display; it moved time to the next change.
    EXPECT_GT(line(), timing().activeNs / timing().lineNs - 1e-3);
    EXPECT_LE(line(), 1.0 + 1e-3);
}

TEST_F(Beam, EachRetraceCallsTheListenerOnceInOrder) {
    struct Counting : pc::RetraceListener {
        std::vector<uint64_t> seen;
        void onRetrace(uint64_t retrace) override { seen.push_back(retrace); }
    } listener;
    machine.setRetraceListener(&listener);
    machine.advanceTo(static_cast<int64_t>(timing().frameNs() * 10));
    EXPECT_EQ(listener.seen, (std::vector<uint64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
