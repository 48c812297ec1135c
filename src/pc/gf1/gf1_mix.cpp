#include "pc/gf1/gf1_mix.h"

#include <algorithm>
#include <limits>

#include "pc/gf1/gf1_volume.h"

namespace pc::gf1 {
namespace {

constexpr int kSumShift = kGainShift + 1;

int16_t Clip(int64_t sum) {
    const int64_t sample = sum >> kSumShift;
    return static_cast<int16_t>(std::clamp<int64_t>(sample, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

}  // namespace

void Mix::clear(size_t frames) {
    std::fill_n(left_.begin(), frames, 0);
    std::fill_n(right_.begin(), frames, 0);
    std::fill_n(steadyLeft_.begin(), frames, 0);
    std::fill_n(steadyRight_.begin(), frames, 0);
}

void Mix::output(int16_t* stereo, size_t frames) const {
    int64_t steadyLeft = 0;
    int64_t steadyRight = 0;
    for (size_t i = 0; i < frames; ++i) {
        steadyLeft += steadyLeft_[i];
        steadyRight += steadyRight_[i];
        stereo[2 * i] = Clip(left_[i] + steadyLeft);
        stereo[2 * i + 1] = Clip(right_[i] + steadyRight);
    }
}

}  // namespace pc::gf1
