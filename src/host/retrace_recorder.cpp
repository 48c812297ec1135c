#include "host/retrace_recorder.h"

#include <zlib.h>

#include <cinttypes>

#include "host/png_file.h"

namespace host {
namespace {

uint32_t Crc32(const uint8_t* bytes, size_t size) {
    return static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), bytes, static_cast<uInt>(size)));
}

}  // namespace

std::string TraceLine(uint64_t retrace, const pc::DisplayImage& image) {
    char line[160];
    std::snprintf(line, sizeof line, "frame=%" PRIu64 " hz=%.2f start=%u split=%u dac=%08x screen=%08x\n",
                  retrace, image.refreshHz, image.startAddress, image.lineCompare,
                  Crc32(image.dac.data(), image.dac.size()), Crc32(image.pixels.data(), image.pixels.size()));
    return line;
}

RetraceRecorder::RetraceRecorder(const HostOptions& options) : options_(options) {}

RetraceRecorder::~RetraceRecorder() {
    if (trace_) std::fclose(trace_);
}

bool RetraceRecorder::open(std::string& error) {
    if (options_.traceFile.empty()) return true;
    trace_ = std::fopen(options_.traceFile.c_str(), "w");
    if (!trace_) error = "cannot write " + options_.traceFile.string();
    return trace_ != nullptr;
}

void RetraceRecorder::record(const pc::DisplayImage& frame, uint64_t retrace) {
    if (trace_) std::fputs(TraceLine(retrace, frame).c_str(), trace_);
    for (const ScreenshotRequest& request : options_.screenshots) {
        if (request.retrace == retrace && !WritePng(request.file, MakeScreenshot(frame))) {
            problems_ += "cannot write " + request.file.string() + "\n";
        }
    }
}

}  // namespace host
