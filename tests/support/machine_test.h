// A test fixture with a machine of its own made current, printing nothing to the terminal.
#pragma once
#include <gtest/gtest.h>

#include "pc/machine.h"

namespace testing_support {

inline pc::MachineConfig QuietConfig() {
    pc::MachineConfig config;
    config.dataDirectory = TAMEK2_DATA_DIR;
    return config;
}

class MachineTest : public ::testing::Test {
  protected:
    explicit MachineTest(const pc::MachineConfig& config = QuietConfig())
        : machine(config), current(machine) {
        machine.dos.setEcho(false);
    }

    pc::Machine machine;
    pc::CurrentMachine current;
};

}  // namespace testing_support
