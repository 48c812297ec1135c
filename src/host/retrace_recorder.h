// What both hosts do at every retrace: write the trace line of the frame that just ended, save the
// screenshots asked for, and end the run after the last frame.
#pragma once
#include <cstdint>
#include <string>

#include "host/options.h"
#include "host/output_file.h"
#include "pc/vga/vga_scanout.h"

namespace host {

class RetraceRecorder {
  public:
    explicit RetraceRecorder(const HostOptions& options);
    RetraceRecorder(const RetraceRecorder&) = delete;
    RetraceRecorder& operator=(const RetraceRecorder&) = delete;

    // False with a message when the trace cannot be opened.
    bool open(std::string& error);

    void record(const pc::DisplayImage& frame, uint64_t retrace);
    bool isLastRetrace(uint64_t retrace) const {
        return options_.lastRetrace && retrace >= *options_.lastRetrace;
    }
    uint64_t lastRecorded() const { return lastRecorded_; }
    // A file could not be written: the run should end.
    bool failed() const { return !writeErrors_.empty() || trace_.failed(); }

    // Closes the trace. The files that could not be written, a line each.
    std::string finish();
    // The screenshots asked for at retraces the run did not reach, a line each.
    std::string screenshotsNotTaken() const;

  private:
    void saveScreenshot(const pc::DisplayImage& frame, const std::filesystem::path& file);

    const HostOptions& options_;
    OutputFile trace_;
    uint64_t lastRecorded_ = 0;
    std::string writeErrors_;
};

std::string TraceLine(uint64_t retrace, const pc::DisplayImage& image);

}  // namespace host
