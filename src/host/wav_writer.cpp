#include "host/wav_writer.h"

#include <algorithm>
#include <bit>

#include "host/wav_header.h"

namespace host {
namespace {

// Frames reach the file through a buffer this large: far fewer writes to the system than one a block
// (30 instead of 1810 for a minute of the card's output).
constexpr size_t kFileBufferBytes = 256 * 1024;

void Put16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace

bool WavWriter::open(const std::filesystem::path& file) {
    if (!file_.open(file, kFileBufferBytes)) return false;
    const auto header = WavHeader(0, rate_);
    file_.write(header.data(), header.size());
    return !file_.failed();
}

void WavWriter::consume(const int16_t* stereo, size_t frames, double rate) {
    if (!file_.isOpen()) return;
    rate_ = static_cast<uint32_t>(rate);
    if constexpr (std::endian::native == std::endian::little) {
        file_.write(stereo, frames * 4);  // already in the file's byte order
    } else {
        writeLittleEndian(stereo, frames);
    }
    frames_ += frames;
}

void WavWriter::writeLittleEndian(const int16_t* stereo, size_t frames) {
    uint8_t bytes[4096];
    size_t done = 0;
    while (done < frames) {
        const size_t count = std::min<size_t>(frames - done, sizeof bytes / 4);
        for (size_t i = 0; i < count * 2; ++i)
            Put16(&bytes[i * 2], static_cast<uint16_t>(stereo[done * 2 + i]));
        file_.write(bytes, count * 4);
        done += count;
    }
}

bool WavWriter::finish() {
    if (!file_.isOpen()) return false;
    const auto header = WavHeader(frames_, rate_);
    file_.writeAt(0, header.data(), header.size());
    return file_.close();
}

WavWriter::~WavWriter() {
    if (file_.isOpen()) finish();
}

}  // namespace host
