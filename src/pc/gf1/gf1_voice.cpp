#include "pc/gf1/gf1_voice.h"

#include <algorithm>
#include <limits>

#include "pc/gf1/gf1_volume.h"

namespace pc::gf1 {
namespace {

constexpr int kFractionBits = 9;
constexpr int64_t kFractionMask = (1 << kFractionBits) - 1;
constexpr int64_t kPositionMask = (int64_t{1} << 29) - 1;
constexpr int kRampIncrementMask = 0x3F;
constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();

// The sample at a position, interpolated between the byte there and the next one: the 16-bit
// sample times 2, i.e. s0 * 512 + (s1 - s0) * fraction.
int64_t SampleAt(const uint8_t* dram, int64_t position) {
    const int64_t index = position >> kFractionBits;
    const int64_t s0 = static_cast<int8_t>(dram[index]);
    const int64_t s1 = static_cast<int8_t>(dram[index + 1]);
    return s0 * (kFractionMask + 1) + (s1 - s0) * (position & kFractionMask);
}

// Mixes `frames` frames into interleaved left and right sums from `position`, moving by `step` after
// each.
void AddFrames(const uint8_t* dram, int64_t position, int64_t step, SideGains gains, int64_t* sums,
               size_t frames) {
#pragma GCC unroll 2  // the loop's own instructions on every other frame only: about a tenth faster
    for (size_t i = 0; i < frames; ++i, position += step) {
        const int64_t sample = SampleAt(dram, position);
        sums[2 * i] += sample * gains.left;
        sums[2 * i + 1] += sample * gains.right;
    }
}

}  // namespace

void Voice::mix(const uint8_t* dram, Mix& mix, size_t frames) {
    if (holdsStill()) {
        addHeld(dram, mix, 0);
        return;
    }
    for (size_t done = 0; done < frames;) {
        const size_t count = segmentFrames(frames - done);
        mixSegment(dram, mix, done, count, done + count == frames);
        advance(count);
        done += count;
    }
}

int64_t Voice::sample(const uint8_t* dram) const {
    return SampleAt(dram, position_);
}

// Signed fixed-point samples per frame: FC / 1024, i.e. FC >> 1 in 9 fraction bits; 0 when stopped.
int64_t Voice::step() const {
    if (!runs()) return 0;
    const int64_t speed = frequency_ >> 1;
    return (control_ & kBackward) ? -speed : speed;
}

// The frames up to and including the next event: a ramp update, or the step that reaches the boundary.
size_t Voice::segmentFrames(size_t remaining) const {
    uint64_t frames = remaining;
    if (rampRuns()) frames = std::min<uint64_t>(frames, rampCountdown_);
    if (runs()) frames = std::min(frames, framesToBoundary());
    return static_cast<size_t>(frames);
}

uint64_t Voice::framesToBoundary() const {
    const int64_t distance = (control_ & kBackward) ? position_ - start_ : end_ - position_;
    if (distance <= 0) return 1;
    const int64_t step = frequency_ >> 1;
    if (step == 0) return kNever;
    return static_cast<uint64_t>((distance + step - 1) / step);
}

// Neither moves nor ramps, now or later: it plays one product until a register changes.
bool Voice::holdsStill() const {
    return !rampRuns() && (!runs() || framesToBoundary() == kNever);
}

void Voice::addHeld(const uint8_t* dram, Mix& mix, size_t fromFrame) const {
    const int64_t held = sample(dram);
    const SideGains sides = gains();
    mix.addHeld(fromFrame, held * sides.left, held * sides.right);
}

// Frames with one volume and no boundary before the last. A voice that holds still to the end of the
// block adds its one product once.
void Voice::mixSegment(const uint8_t* dram, Mix& mix, size_t from, size_t frames, bool toBlockEnd) {
    const int64_t move = step();
    if (move == 0 && toBlockEnd) {
        addHeld(dram, mix, from);
    } else {
        AddFrames(dram, position_, move, gains(), mix.sums(from), frames);
    }
}

// Moves and ramps over `frames` frames, of which only the last may reach the boundary or update the
// ramp.
void Voice::advance(size_t frames) {
    if (runs()) position_ = passBoundary(position_ + step() * static_cast<int64_t>(frames)) & kPositionMask;
    if (rampRuns()) countRampFrames(frames);
}

// At or past the boundary in the direction of travel (end forward, start backward): raise the IRQ
// if enabled, then loop, bounce, roll over or stop there.
int64_t Voice::passBoundary(int64_t position) {
    const bool backward = control_ & kBackward;
    const int64_t overshoot = backward ? start_ - position : position - end_;
    if (overshoot < 0) return position;
    if (control_ & kIrqEnable) wavePending_ = true;
    if (control_ & kLoop) {
        if (control_ & kBidirectional) {
            control_ ^= kBackward;
            return backward ? start_ + overshoot : end_ - overshoot;
        }
        return backward ? end_ - overshoot : start_ + overshoot;
    }
    if (volumeControl_ & kRollover) return position;
    control_ |= kStopped;
    return backward ? start_ : end_;
}

void Voice::countRampFrames(size_t frames) {
    rampCountdown_ -= static_cast<uint32_t>(frames);
    if (rampCountdown_ > 0) return;
    rampCountdown_ = rampPeriod();
    stepRamp();
}

// Adds or subtracts the increment; at or past the limit (byte x 16) the ramp clamps and stops, or
// loops with the overshoot.
void Voice::stepRamp() {
    const bool down = volumeControl_ & kBackward;
    const int low = rampStart_ << 4;
    const int high = rampEnd_ << 4;
    const int increment = rampRate_ & kRampIncrementMask;
    volume_ += down ? -increment : increment;
    const int overshoot = down ? low - volume_ : volume_ - high;
    if (overshoot < 0) return;
    if (volumeControl_ & kIrqEnable) rampPending_ = true;
    if (!(volumeControl_ & kLoop)) {
        volumeControl_ |= kStopped;
        volume_ = down ? low : high;
        return;
    }
    if (volumeControl_ & kBidirectional) {
        volumeControl_ ^= kBackward;
        volume_ = down ? low + overshoot : high - overshoot;
    } else {
        volume_ = down ? high - overshoot : low + overshoot;
    }
    volume_ = std::clamp(volume_, 0, kMaxVolume);
}

}  // namespace pc::gf1
