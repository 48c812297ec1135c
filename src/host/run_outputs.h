// The files a run writes and how it ends, for both hosts. The trace, the WAV and the key log are
// opened before the program starts. At every retrace the trace line and the screenshots are written,
// and the run ends there after its last frame, after a file could not be written, or when a signal
// asked it to stop. Afterwards every file is finished, and the host's return code follows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/options.h"
#include "host/output_file.h"
#include "host/retrace_recorder.h"
#include "host/wav_writer.h"

namespace host {

class RunOutputs {
  public:
    explicit RunOutputs(const HostOptions& options);

    // False with a message when a file cannot be opened.
    bool open(std::string& error);
    // Null without --wav.
    WavWriter* wav() { return options_.wavFile.empty() ? nullptr : &wav_; }
    // The key-script line of the keys delivered at `retrace`, with --record-keys.
    void logKeys(uint64_t retrace, const std::vector<uint8_t>& bytes);
    void record(const pc::DisplayImage& frame, uint64_t retrace) { recorder_.record(frame, retrace); }
    bool runMustEnd(uint64_t retrace) const;

    // Finishes every file. Returns 2 after printing each file that could not be written and each
    // screenshot not taken; else 128 + the signal that stopped the run; else the program's code.
    int finish(int programReturnCode);

  private:
    bool failed() const;

    const HostOptions& options_;
    RetraceRecorder recorder_;
    WavWriter wav_;
    OutputFile keyLog_;
};

}  // namespace host
