/*
 * Groups the retrace recorder, the WAV writer and the key log for one run. open opens them in that
 * order and stops at the first failure. runMustEnd is asked at each retrace. finish closes all
 * three and turns their errors, a stop signal or missing screenshots into the host's return code.
 */
#include "host/run_outputs.h"

#include <cstdio>

#include "host/key_script.h"
#include "host/program_runner.h"
#include "host/run_signals.h"

namespace host {

RunOutputs::RunOutputs(const HostOptions& options) : options_(options), recorder_(options) {}

bool RunOutputs::open(std::string& error) {
    if (!recorder_.open(error)) return false;
    if (!options_.wavFile.empty() && !wav_.open(options_.wavFile)) {
        error = wav_.error();
        return false;
    }
    if (!options_.recordKeys.empty() && !keyLog_.open(options_.recordKeys)) {
        error = keyLog_.error();
        return false;
    }
    return true;
}

void RunOutputs::logKeys(uint64_t retrace, const std::vector<uint8_t>& bytes) {
    keyLog_.write(RawKeyLine(retrace, bytes));
}

bool RunOutputs::failed() const {
    return recorder_.failed() || wav_.failed() || keyLog_.failed();
}

bool RunOutputs::runMustEnd(uint64_t retrace) const {
    return recorder_.isLastRetrace(retrace) || failed() || RunSignals::StopRequested() != 0;
}

int RunOutputs::finish(int programReturnCode) {
    std::string problems = recorder_.finish();
    if (!options_.wavFile.empty() && !wav_.finish()) problems += wav_.error() + "\n";
    if (keyLog_.isOpen() && !keyLog_.close()) problems += keyLog_.error() + "\n";
    // A stop by signal wins over missing screenshots but not over files that could not be written.
    if (const int signal = RunSignals::StopRequested(); signal != 0 && problems.empty()) {
        std::fprintf(stderr, "tamek2: stopped by %s after retrace %llu\n", RunSignals::Name(signal).c_str(),
                     static_cast<unsigned long long>(recorder_.lastRecorded()));
        return RunSignals::ExitCode(signal);
    }
    problems += recorder_.screenshotsNotTaken();
    if (problems.empty()) return programReturnCode;
    // Each collected line ends in a newline, so the loop prints every one through Fail, which adds
    // the program's prefix.
    for (size_t start = 0, end; (end = problems.find('\n', start)) != std::string::npos; start = end + 1) {
        Fail(problems.substr(start, end - start));
    }
    return kHostFailed;
}

}  // namespace host
