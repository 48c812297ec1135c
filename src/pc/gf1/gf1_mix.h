// The sums of one block of output frames. A voice that moves or ramps adds a product per frame; a
// voice that holds one value adds it once, as a contribution from a frame to the end of the block.
// Products are samples scaled to 17 bits (16-bit sample x 2) times gains scaled by 2^24.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace pc::gf1 {

class Mix {
  public:
    static constexpr size_t kBlockFrames = 256;

    void clear(size_t frames);
    int64_t* left(size_t frame) { return left_.data() + frame; }
    int64_t* right(size_t frame) { return right_.data() + frame; }
    void addSteady(size_t fromFrame, int64_t left, int64_t right) {
        steadyLeft_[fromFrame] += left;
        steadyRight_[fromFrame] += right;
    }

    // The block as interleaved 16-bit stereo, each side clipped.
    void output(int16_t* stereo, size_t frames) const;

  private:
    std::array<int64_t, kBlockFrames> left_{};
    std::array<int64_t, kBlockFrames> right_{};
    std::array<int64_t, kBlockFrames> steadyLeft_{};
    std::array<int64_t, kBlockFrames> steadyRight_{};
};

}  // namespace pc::gf1
