// A file a host writes (a trace, a key log, a WAV, a screenshot). The first failure, in opening,
// writing or closing, is kept with its cause so that the run can stop and report it; nothing more is
// written after it.
#pragma once
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class OutputFile {
  public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // `bufferBytes`, when not 0, replaces stdio's buffer with one of that size: a large one makes far
    // fewer writes to the system for a stream of sound, at the price of finding a failure later.
    bool open(const std::filesystem::path& file, size_t bufferBytes = 0);
    bool isOpen() const { return file_ != nullptr; }
    void write(const void* bytes, size_t size);
    void write(std::string_view text) { write(text.data(), text.size()); }
    // Writes over the bytes at `offset` from the start (a header written last).
    void writeAt(uint64_t offset, const void* bytes, size_t size);
    // Flushes and closes; false when anything failed since open.
    bool close();

    // Safe to ask from a thread other than the writer's.
    bool failed() const { return errorNumber_.load(std::memory_order_relaxed) != 0; }
    // "cannot write FILE: CAUSE"
    std::string error() const;

  private:
    void fail(int errorNumber);

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;  // the stream's buffer when the writer chose its size
    std::filesystem::path path_;
    std::atomic<int> errorNumber_{0};
};

}  // namespace host
