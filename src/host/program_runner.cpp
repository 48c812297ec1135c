#include "host/program_runner.h"

#include "pc/program_exit.h"
#include "shell/shell.h"

namespace host {

int RunProgram(pc::Machine& machine) {
    ResetProgramState();
    machine.cpu.bindForegroundThread();
    try {
        ProgramMain();
    } catch (const pc::ProgramExit& exit) {
        machine.cpu.resetForeground();
        return exit.returnCode;
    }
}

}  // namespace host
