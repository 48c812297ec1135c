// The sums of one block of output frames, left and right interleaved. A voice that moves or ramps
// adds a product per frame; a voice that holds one value adds it once, as a product held from a
// frame to the end of the block. Products are samples scaled to 17 bits (16-bit sample x 2) times
// gains scaled by 2^24; their sums are exact.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace pc::gf1 {

class Mix {
  public:
    static constexpr size_t kBlockFrames = 1024;

    // Starts a block of `frames` frames with every sum at 0.
    void clear(size_t frames);
    // The left sum of `frame`; its right sum follows it.
    int64_t* sums(size_t frame) { return sums_.data() + 2 * frame; }
    void addHeld(size_t fromFrame, int64_t left, int64_t right);

    // The block as interleaved 16-bit stereo, each side clipped.
    void output(int16_t* stereo) const;

  private:
    size_t frames_ = 0;
    int64_t heldLeft_ = 0;  // held from the block's first frame
    int64_t heldRight_ = 0;
    std::array<int64_t, 2 * kBlockFrames> sums_{};
};

}  // namespace pc::gf1
