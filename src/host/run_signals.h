// How a run meets signals. SIGINT and SIGTERM ask it to stop: the host ends the run at its next
// retrace (the player tool after its next block of sound) with its files finished, and the process
// ends with 128 + the signal's number, as shells expect. A second one ends the process at once.
// SIGXFSZ is ignored meanwhile, so that a write past a file-size limit fails and is reported instead
// of killing the process.
#pragma once
#include <csignal>
#include <string>

namespace host {

class RunSignals {
  public:
    RunSignals();
    ~RunSignals();
    RunSignals(const RunSignals&) = delete;
    RunSignals& operator=(const RunSignals&) = delete;

    // The signal that asked the run to stop, or 0.
    static int StopRequested();
    static int ExitCode(int signal) { return 128 + signal; }
    // "SIGINT", "SIGTERM"
    static std::string Name(int signal);

  private:
    struct sigaction previousInterrupt_ {
    }, previousTerminate_{}, previousFileSize_{};
};

}  // namespace host
