// One of the GF1's 32 voices: its registers, and what it does per output frame. Per frame the
// voice (a) mixes the signed byte at its position, interpolated linearly with the next byte by the
// 9-bit fraction, at its volume less each side's pan offset; (b) if it runs, moves its position by
// FC / 1024 samples and, at the boundary, loops or stops; (c) if its ramp runs and the frame is an
// update frame, steps its volume towards the ramp limit. Samples are always read as 8-bit bytes: the
// 16-bit bit of voice control is stored and read back only.
#pragma once
#include <cstddef>
#include <cstdint>

#include "pc/gf1/gf1_mix.h"
#include "pc/gf1/gf1_registers.h"
#include "pc/gf1/gf1_volume.h"

namespace pc::gf1 {

class Voice {
  public:
    // Register values proper: an 8-bit register takes and gives one byte.
    void write(uint8_t reg, uint16_t value);
    uint16_t read(uint8_t reg) const;

    bool wavePending() const { return wavePending_; }
    bool rampPending() const { return rampPending_; }
    void clearPending() { wavePending_ = rampPending_ = false; }

    // Mixes the next `frames` frames into `mix` (at most one block), from the 1 MB `dram`
    // followed by a copy of its first byte.
    void mix(const uint8_t* dram, Mix& mix, size_t frames);

    // One frame at a time: the sample at the position (a 16-bit sample times 2, interpolated), the
    // gains of the two sides (scaled by 2^24), and the move and ramp that follow the frame.
    int64_t sample(const uint8_t* dram) const;
    SideGains gains() const { return GainsAt(volume_, pan_); }
    void advance() { advance(1); }

  private:
    bool runs() const { return (control_ & (kStopped | kStop)) == 0; }
    bool rampRuns() const { return (volumeControl_ & (kStopped | kStop)) == 0; }
    uint32_t rampPeriod() const { return 1u << (3 * (rampRate_ >> 6)); }
    int64_t step() const;
    bool holdsStill() const;
    void addHeld(const uint8_t* dram, Mix& mix, size_t fromFrame) const;
    size_t segmentFrames(size_t remaining) const;
    uint64_t framesToBoundary() const;
    void mixSegment(const uint8_t* dram, Mix& mix, size_t from, size_t frames, bool toBlockEnd);
    void advance(size_t frames);
    int64_t passBoundary(int64_t position);
    void countRampFrames(size_t frames);
    void stepRamp();

    // Addresses are 20.9 fixed-point byte addresses (29 bits).
    uint8_t control_ = 0x01;  // without the IRQ-pending bit
    uint16_t frequency_ = 0;
    int64_t start_ = 0;
    int64_t end_ = 0;
    int64_t position_ = 0;
    uint8_t rampRate_ = 0;
    uint8_t rampStart_ = 0;
    uint8_t rampEnd_ = 0;
    int volume_ = 0;  // 12 bits
    uint8_t pan_ = 7;
    uint8_t volumeControl_ = 0x01;  // without the IRQ-pending bit
    bool wavePending_ = false;
    bool rampPending_ = false;
    uint32_t rampCountdown_ = 1;  // frames until the next ramp update
};

}  // namespace pc::gf1
