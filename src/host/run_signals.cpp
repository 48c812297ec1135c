/*
 * For the lifetime of a RunSignals object, installs handlers that store the stop signal in an
 * atomic. The destructor restores the previous handlers.
 */
#include "host/run_signals.h"

#include <atomic>

namespace host {
namespace {

std::atomic<int> stopSignal{0};
// The handler's store must not take a lock, so the atomic has to be lock-free.
static_assert(std::atomic<int>::is_always_lock_free, "read and written in a signal handler");

void RequestStop(int signal) {
    stopSignal.store(signal);
}

void Install(int signal, void (*handler)(int), int flags, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &previous);
}

}  // namespace

RunSignals::RunSignals() {
    // Cleared on construction so that a signal from an earlier run does not stop this one.
    stopSignal.store(0);
    // SA_RESETHAND: the first signal asks, a second one acts as if nobody had asked.
    Install(SIGINT, &RequestStop, SA_RESTART | SA_RESETHAND, previousInterrupt_);
    Install(SIGTERM, &RequestStop, SA_RESTART | SA_RESETHAND, previousTerminate_);
    // No handler and no flags, so a write past the limit returns an error instead of raising the
    // signal.
    Install(SIGXFSZ, SIG_IGN, 0, previousFileSize_);
}

RunSignals::~RunSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
    sigaction(SIGXFSZ, &previousFileSize_, nullptr);
}

int RunSignals::StopRequested() {
    return stopSignal.load();
}

std::string RunSignals::Name(int signal) {
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "signal " + std::to_string(signal);
}

}  // namespace host
