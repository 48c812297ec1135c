/*
 * Wraps a stdio stream so that the first failure from fopen, fwrite, fflush, fseeko or fclose is
 * stored once as an errno value and every later write is skipped. open clears the stored error,
 * writeAt flushes before seeking, and close reports whether anything failed since open.
 */
#include "host/output_file.h"

#include <cerrno>
#include <cstring>

namespace host {

OutputFile::~OutputFile() {
    if (file_) std::fclose(file_);
}

bool OutputFile::open(const std::filesystem::path& file, size_t bufferBytes) {
    path_ = file;
    errorNumber_ = 0;
    file_ = std::fopen(file.c_str(), "wb");
    if (!file_) {
        fail(errno);
        return false;
    }
    if (bufferBytes > 0) {  // glibc ignores the size when it allocates the buffer itself
        buffer_.resize(bufferBytes);
        std::setvbuf(file_, buffer_.data(), _IOFBF, buffer_.size());
    }
    return true;
}

void OutputFile::write(const void* bytes, size_t size) {
    if (!file_ || failed() || size == 0) return;
    if (std::fwrite(bytes, 1, size, file_) != size) fail(errno);
}

void OutputFile::writeAt(uint64_t offset, const void* bytes, size_t size) {
    if (!file_ || failed()) return;
    if (std::fflush(file_) != 0 || fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) {
        fail(errno);
        return;
    }
    write(bytes, size);
}

bool OutputFile::close() {
    if (!file_) return false;
    // file_ is cleared even when fclose fails, so a second close returns false.
    if (std::fclose(file_) != 0) fail(errno);
    file_ = nullptr;
    return !failed();
}

void OutputFile::fail(int errorNumber) {
    // A stream can fail without the system saying why (a short write that set no error).
    int none = 0;
    // The exchange succeeds only while the value is still 0, so only the first cause is kept and
    // later ones are dropped.
    errorNumber_.compare_exchange_strong(none, errorNumber != 0 ? errorNumber : EIO);
}

std::string OutputFile::error() const {
    const int errorNumber = errorNumber_.load(std::memory_order_relaxed);
    return "cannot write " + path_.string() +
           (errorNumber != 0 ? std::string(": ") + std::strerror(errorNumber) : "");
}

}  // namespace host
