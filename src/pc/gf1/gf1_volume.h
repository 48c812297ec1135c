// The card's volume scale. A 12-bit volume EEEEMMMMMMMM is a floating-point number with a linear
// mantissa: gain = (256 + M) * 2^E / 2^24. Pan attenuates each side by an offset subtracted from
// the volume before that conversion, never below 0.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

namespace pc::gf1 {

constexpr int kMaxVolume = 0xFFF;
constexpr int kGainShift = 24;

inline constexpr std::array<uint32_t, kMaxVolume + 1> kVolumeGain = [] {
    std::array<uint32_t, kMaxVolume + 1> gain{};
    for (uint32_t v = 0; v < gain.size(); ++v) gain[v] = (256 + (v & 0xFF)) << (v >> 8);
    return gain;
}();

// The left side's offset at pan p; the right side uses entry 15 - p. Pan 15 mutes the left side.
inline constexpr std::array<int, 16> kPanOffset = {0,   13,  26,  41,  57,  75,  94,  116,
                                                   141, 169, 203, 244, 297, 372, 500, 4095};

struct SideGains {
    int64_t left;
    int64_t right;
};

constexpr SideGains GainsAt(int volume, int pan) {
    return {kVolumeGain[std::max(0, volume - kPanOffset[pan])],
            kVolumeGain[std::max(0, volume - kPanOffset[15 - pan])]};
}

}  // namespace pc::gf1
