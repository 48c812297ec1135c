// A library can end the process with exit() in the middle of a run: Xlib does when the connection to
// the display is lost. While a guard lives, such an exit first runs the guard's finishing step (so
// that the files written are complete), says what happened and ends the process with the host's
// failure code.
#pragma once
#include <functional>

namespace host {

class ExitDuringRun {
  public:
    explicit ExitDuringRun(std::function<void()> finish);
    ~ExitDuringRun();
    ExitDuringRun(const ExitDuringRun&) = delete;
    ExitDuringRun& operator=(const ExitDuringRun&) = delete;
};

}  // namespace host
