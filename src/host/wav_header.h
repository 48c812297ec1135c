// The 80-byte header of a 16-bit stereo PCM WAV file. Up to 4 GiB the file is plain RIFF, whose first
// chunk is a 28-byte JUNK chunk kept in reserve; past that it is RF64 (EBU Tech 3306): the reserved
// chunk becomes the "ds64" chunk with the 64-bit sizes, and the 32-bit size fields read FFFFFFFFh.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace host {

constexpr size_t kWavHeaderBytes = 80;
constexpr size_t kWavFrameBytes = 4;  // two 16-bit samples

std::array<uint8_t, kWavHeaderBytes> WavHeader(uint64_t frames, uint32_t rate);

}  // namespace host
