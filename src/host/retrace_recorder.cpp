/*
 * Handles each retrace's frame. One text line with CRC-32s of the palette and the pixels goes to
 * the trace, and each screenshot asked for at that retrace is encoded as PNG and written. Write
 * errors are collected as text lines, not thrown, and failed lets the host end the run. finish
 * closes the trace and returns those lines. screenshotsNotTaken compares the requests with the
 * last retrace recorded.
 */
#include "host/retrace_recorder.h"

#include <zlib.h>

#include <cinttypes>

#include "host/png_file.h"

namespace host {
namespace {

uint32_t Crc32(const uint8_t* bytes, size_t size) {
    // Seeding with crc32(0, Z_NULL, 0), zlib's initial value, gives the plain CRC-32 of the bytes.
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

bool RetraceRecorder::open(std::string& error) {
    // Without a trace file nothing is opened, and writes to the closed trace_ are dropped.
    if (options_.traceFile.empty() || trace_.open(options_.traceFile)) return true;
    error = trace_.error();
    return false;
}

void RetraceRecorder::record(const pc::DisplayImage& frame, uint64_t retrace) {
    lastRecorded_ = retrace;
    trace_.write(TraceLine(retrace, frame));
    for (const ScreenshotRequest& request : options_.screenshots) {
        // Several requests may name the same retrace; each one is saved.
        if (request.retrace == retrace) saveScreenshot(frame, request.file);
    }
}

void RetraceRecorder::saveScreenshot(const pc::DisplayImage& frame, const std::filesystem::path& file) {
    const std::vector<uint8_t> png = EncodePng(MakeScreenshot(frame));
    if (png.empty()) {
        writeErrors_ += "cannot make the PNG picture for " + file.string() + "\n";
        return;
    }
    OutputFile out;
    if (out.open(file)) out.write(png.data(), png.size());
    // close is called even when open failed, so a failed open is also reported through
    // out.error().
    if (!out.close()) writeErrors_ += out.error() + "\n";
}

std::string RetraceRecorder::finish() {
    if (trace_.isOpen() && !trace_.close()) writeErrors_ += trace_.error() + "\n";
    return writeErrors_;
}

std::string RetraceRecorder::screenshotsNotTaken() const {
    std::string missing;
    for (const ScreenshotRequest& request : options_.screenshots) {
        if (request.retrace > lastRecorded_) {
            missing += "no screenshot " + request.file.string() + ": the run ended at retrace " +
                       std::to_string(lastRecorded_) + ", before retrace " + std::to_string(request.retrace) +
                       "\n";
        }
    }
    return missing;
}

}  // namespace host
