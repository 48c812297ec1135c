/*
 * Builds the WAV header from a frame count and a rate, and chooses RF64 when the RIFF size no
 * longer fits in 32 bits. The layout is 80 bytes either way, so a writer can reserve the header
 * first and overwrite it in place at the end.
 */
#include "host/wav_header.h"

#include <cstring>
#include <limits>

namespace host {
namespace {

constexpr uint32_t kReservedBytes = 28;  // the JUNK or ds64 chunk's body
constexpr uint32_t kFormatBytes = 16;
// RIFF's size field leaves out its own 8-byte tag and size, so with no data it is 72.
constexpr uint64_t kBytesBeforeData = kWavHeaderBytes - 8;  // what the RIFF size counts before the data
constexpr uint32_t kSizeInDs64 = std::numeric_limits<uint32_t>::max();

void PutText(uint8_t* at, const char (&text)[5]) {
    std::memcpy(at, text, 4);
}

template <typename Value>
void PutLittleEndian(uint8_t* at, Value value) {
    for (size_t i = 0; i < sizeof value; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::array<uint8_t, kWavHeaderBytes> WavHeader(uint64_t frames, uint32_t rate) {
    const uint64_t dataBytes = frames * kWavFrameBytes;
    const uint64_t riffBytes = kBytesBeforeData + dataBytes;
    // 1,073,741,806 frames give 4,294,967,224 data bytes and a RIFF size of 4,294,967,296, one
    // past the 32-bit maximum, so RF64 is used.
    const bool rf64 = riffBytes > std::numeric_limits<uint32_t>::max();
    std::array<uint8_t, kWavHeaderBytes> header{};
    PutText(&header[0], rf64 ? "RF64" : "RIFF");
    PutLittleEndian<uint32_t>(&header[4], rf64 ? kSizeInDs64 : static_cast<uint32_t>(riffBytes));
    PutText(&header[8], "WAVE");
    PutText(&header[12], rf64 ? "ds64" : "JUNK");
    PutLittleEndian<uint32_t>(&header[16], kReservedBytes);
    if (rf64) {
        PutLittleEndian<uint64_t>(&header[20], riffBytes);
        PutLittleEndian<uint64_t>(&header[28], dataBytes);
        PutLittleEndian<uint64_t>(&header[36], frames);  // the sample count; the table after it stays empty
    }
    PutText(&header[48], "fmt ");
    PutLittleEndian<uint32_t>(&header[52], kFormatBytes);
    PutLittleEndian<uint16_t>(&header[56], 1);  // PCM
    PutLittleEndian<uint16_t>(&header[58], 2);  // stereo
    PutLittleEndian<uint32_t>(&header[60], rate);
    // Byte rate for 16-bit stereo: 44,100 Hz gives 176,400 bytes a second.
    PutLittleEndian<uint32_t>(&header[64], rate * kWavFrameBytes);
    PutLittleEndian<uint16_t>(&header[68], kWavFrameBytes);
    PutLittleEndian<uint16_t>(&header[70], 16);
    PutText(&header[72], "data");
    PutLittleEndian<uint32_t>(&header[76], rf64 ? kSizeInDs64 : static_cast<uint32_t>(dataBytes));
    return header;
}

}  // namespace host
