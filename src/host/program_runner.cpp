/*
 * Builds the machine configuration from the host options, runs the program to its terminate, and
 * prints host failures.
 */
#include "host/program_runner.h"

#include <cstdio>

#include "pc/program_exit.h"
#include "shell/shell.h"

namespace host {

pc::MachineConfig MachineConfigFor(const HostOptions& options) {
    pc::MachineConfig config;
    config.dataDirectory = options.dataDirectory;
    config.memoryBytes = options.memoryBytes;
    config.gusPort = options.gusPort;
    config.commandTail = options.commandTail;
    return config;
}

int RunProgram(pc::Machine& machine) {
    ResetProgramState();
    machine.cpu.bindForegroundThread();
    try {
        // The program's DOS terminate arrives as a pc::ProgramExit carrying its return code. The
        // CPU's foreground is reset before that code is returned.
        ProgramMain();
    } catch (const pc::ProgramExit& exit) {
        machine.cpu.resetForeground();
        return exit.returnCode;
    }
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "tamek2: %s\n", message.c_str());
    return kHostFailed;
}

}  // namespace host
