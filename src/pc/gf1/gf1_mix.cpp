#include "pc/gf1/gf1_mix.h"

#include <algorithm>
#include <limits>

#include "pc/gf1/gf1_volume.h"

namespace pc::gf1 {
namespace {

constexpr int kSumShift = kGainShift + 1;

// The sum scaled back to a 16-bit sample, rounded down, and clipped. A sum is below 2^47 in size, so
// the scaled value fits 32 bits and they are the low 32 bits of the unsigned shift: a form the
// compiler turns into vector code.
int16_t Clip(int64_t sum) {
    const auto sample = static_cast<int32_t>(static_cast<uint64_t>(sum) >> kSumShift);
    return static_cast<int16_t>(std::clamp<int32_t>(sample, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

}  // namespace

void Mix::clear(size_t frames) {
    frames_ = frames;
    heldLeft_ = heldRight_ = 0;
    std::fill_n(sums_.begin(), 2 * frames, 0);
}

void Mix::addHeld(size_t fromFrame, int64_t left, int64_t right) {
    if (fromFrame == 0) {
        heldLeft_ += left;
        heldRight_ += right;
        return;
    }
    for (size_t i = fromFrame; i < frames_; ++i) {
        sums_[2 * i] += left;
        sums_[2 * i + 1] += right;
    }
}

void Mix::output(int16_t* stereo) const {
    for (size_t i = 0; i < frames_; ++i) {
        stereo[2 * i] = Clip(sums_[2 * i] + heldLeft_);
        stereo[2 * i + 1] = Clip(sums_[2 * i + 1] + heldRight_);
    }
}

}  // namespace pc::gf1
