#include "host/wav_writer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace host {
namespace {

constexpr uint32_t kHeaderBytes = 44;

void Put32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

void Put16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace

bool WavWriter::open(const std::filesystem::path& file) {
    file_ = std::fopen(file.c_str(), "wb");
    if (!file_) return false;
    const std::array<uint8_t, kHeaderBytes> placeholder{};
    return std::fwrite(placeholder.data(), 1, placeholder.size(), file_) == placeholder.size();
}

void WavWriter::consume(const int16_t* stereo, size_t frames, double rate) {
    if (!file_) return;
    rate_ = static_cast<uint32_t>(rate);
    uint8_t bytes[4096];
    size_t done = 0;
    while (done < frames) {
        const size_t count = std::min<size_t>(frames - done, sizeof bytes / 4);
        for (size_t i = 0; i < count * 2; ++i)
            Put16(&bytes[i * 2], static_cast<uint16_t>(stereo[done * 2 + i]));
        failed_ |= std::fwrite(bytes, 4, count, file_) != count;
        done += count;
    }
    frames_ += frames;
}

bool WavWriter::finish() {
    if (!file_) return false;
    const auto dataBytes = static_cast<uint32_t>(frames_ * 4);
    std::array<uint8_t, kHeaderBytes> header{};
    std::memcpy(&header[0], "RIFF", 4);
    Put32(&header[4], 36 + dataBytes);
    std::memcpy(&header[8], "WAVEfmt ", 8);
    Put32(&header[16], 16);
    Put16(&header[20], 1);  // PCM
    Put16(&header[22], 2);  // stereo
    Put32(&header[24], rate_);
    Put32(&header[28], rate_ * 4);
    Put16(&header[32], 4);
    Put16(&header[34], 16);
    std::memcpy(&header[36], "data", 4);
    Put32(&header[40], dataBytes);
    failed_ |= std::fseek(file_, 0, SEEK_SET) != 0;
    failed_ |= std::fwrite(header.data(), 1, header.size(), file_) != header.size();
    failed_ |= std::fclose(file_) != 0;
    file_ = nullptr;
    return !failed_;
}

WavWriter::~WavWriter() {
    if (file_) finish();
}

}  // namespace host
