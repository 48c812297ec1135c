/*
 * Registers one atexit handler, on the first guard made, that runs the armed finishing step once,
 * reports the outside exit and leaves with the host's failure code; the destructor disarms it, so
 * an exit after the guard is gone passes through quietly.
 */
#include "host/exit_during_run.h"

#include <cstdio>
#include <cstdlib>

#include "host/program_runner.h"

namespace host {
namespace {

std::function<void()> finishing;

void FinishBeforeExit() {
    if (!finishing) return;
    // The step is moved out and cleared before it runs, so an exit() reached from inside it
    // returns at once instead of finishing twice.
    const std::function<void()> finish = std::move(finishing);
    finishing = nullptr;
    finish();
    Fail(
        "the run was ended from outside the host (as Xlib does when the display's connection is lost); "
        "its files are finished");
    std::fflush(nullptr);
    std::_Exit(kHostFailed);
}

}  // namespace

ExitDuringRun::ExitDuringRun(std::function<void()> finish) {
    [[maybe_unused]] static const int registered = std::atexit(&FinishBeforeExit);
    finishing = std::move(finish);
}

ExitDuringRun::~ExitDuringRun() {
    finishing = nullptr;
}

}  // namespace host
