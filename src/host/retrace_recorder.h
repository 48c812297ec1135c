// What both hosts do at every retrace: write the trace line of the frame that just ended, save the
// screenshots asked for, and end the run after the last frame.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "host/options.h"
#include "pc/vga/vga_scanout.h"

namespace host {

class RetraceRecorder {
  public:
    explicit RetraceRecorder(const HostOptions& options);
    ~RetraceRecorder();
    RetraceRecorder(const RetraceRecorder&) = delete;
    RetraceRecorder& operator=(const RetraceRecorder&) = delete;

    // False with a message when an output file cannot be opened.
    bool open(std::string& error);

    void record(const pc::DisplayImage& frame, uint64_t retrace);
    bool isLastRetrace(uint64_t retrace) const {
        return options_.lastRetrace && retrace >= *options_.lastRetrace;
    }
    // Problems met on the way (a screenshot that could not be written), for the host to report.
    const std::string& problems() const { return problems_; }

  private:
    const HostOptions& options_;
    std::FILE* trace_ = nullptr;
    std::string problems_;
};

std::string TraceLine(uint64_t retrace, const pc::DisplayImage& image);

}  // namespace host
