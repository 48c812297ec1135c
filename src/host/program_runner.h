// Runs the program once on the current machine, from a clean state to its DOS terminate.
#pragma once

#include "pc/machine.h"

namespace host {

// `machine` must be current. Resets the program's globals, runs it and returns its return code.
int RunProgram(pc::Machine& machine);

}  // namespace host
