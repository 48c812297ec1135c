// The card's output worked out the plain way, to check the block mixer of Gf1::render against:
// frame by frame, every active voice in order adds its interpolated sample times its two gains to
// the frame's sums, then moves and ramps by one frame. The sums are exact, scaled back from 17-bit
// samples times 2^24 gains, rounded down and clipped to 16 bits.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "pc/gf1/gf1.h"

namespace gf1_test {

inline int16_t ClipSum(int64_t sum) {
    return static_cast<int16_t>(std::clamp<int64_t>(sum >> (pc::gf1::kGainShift + 1), -32768, 32767));
}

inline void RenderFrameByFrame(pc::Gf1& card, int16_t* stereo, size_t frames) {
    for (size_t frame = 0; frame < frames; ++frame, stereo += 2) {
        stereo[0] = stereo[1] = 0;
        if (!card.running()) continue;
        int64_t left = 0;
        int64_t right = 0;
        for (int v = 0; v < card.activeVoices(); ++v) {
            pc::gf1::Voice& voice = card.voice(v);
            const int64_t sample = voice.sample(card.dram());
            left += sample * voice.gains().left;
            right += sample * voice.gains().right;
            voice.advance();
        }
        if (card.outputOn()) {
            stereo[0] = ClipSum(left);
            stereo[1] = ClipSum(right);
        }
    }
}

}  // namespace gf1_test
