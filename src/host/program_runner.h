// What both hosts share around the program: the machine the options ask for, one run of the program
// from a clean state to its DOS terminate, and how a host reports its own failures.
#pragma once
#include <string>

#include "host/options.h"
#include "pc/machine.h"

namespace host {

pc::MachineConfig MachineConfigFor(const HostOptions& options);

// `machine` must be current. Resets the program's globals, runs it and returns its return code.
int RunProgram(pc::Machine& machine);

// The return code of a host failure: a bad option, a file it cannot write, no display.
constexpr int kHostFailed = 2;

// Prints the message on standard error and returns kHostFailed.
int Fail(const std::string& message);

}  // namespace host
