#include "pc/sound_clock.h"

#include <algorithm>

#include "pc/pic_ports.h"

namespace pc {
namespace {

constexpr size_t kChunkFrames = 1024;

}  // namespace

SoundClock::SoundClock(Cpu& cpu, uint16_t gusPort) : cpu_(cpu), gf1_(gusPort), buffer_(kChunkFrames * 2) {
    voices_ = gf1_.activeVoices();
}

void SoundClock::setSink(AudioSink* sink) {
    std::lock_guard<std::mutex> guard(lock_);
    sink_ = sink;
}

int64_t SoundClock::frameTime(uint64_t frame) const {
    const unsigned __int128 scaled = static_cast<unsigned __int128>(frame) * voices_ * 1000000000u;
    return rateOrigin_ + static_cast<int64_t>(scaled / Gf1::kClockFramesPerSecondTimesVoices);
}

// Starts counting frames at the card's rate when its active voices changed. Called with the sound
// lock held.
void SoundClock::followRate() {
    if (gf1_.activeVoices() == voices_) return;
    rateOrigin_ = frameTime(framesAtRate_);
    framesAtRate_ = 0;
    voices_ = gf1_.activeVoices();
}

// The number of frames at the current rate whose time is below `t`: frameTime(n) < t for n below it.
uint64_t SoundClock::framesBefore(int64_t t) const {
    if (t <= rateOrigin_) return 0;
    const unsigned __int128 span =
        static_cast<unsigned __int128>(t - rateOrigin_) * Gf1::kClockFramesPerSecondTimesVoices;
    const unsigned __int128 perFrame = static_cast<unsigned __int128>(voices_) * 1000000000u;
    return static_cast<uint64_t>((span + perFrame - 1) / perFrame);
}

// Renders every frame that starts before `t`. Called with the sound lock held.
void SoundClock::renderBefore(int64_t t) {
    followRate();
    const uint64_t due = framesBefore(t);
    while (framesAtRate_ < due) {
        const size_t count = static_cast<size_t>(std::min<uint64_t>(due - framesAtRate_, kChunkFrames));
        gf1_.render(buffer_.data(), count);
        if (sink_) sink_->consume(buffer_.data(), count, gf1_.outputRate());
        framesAtRate_ += count;
        totalFrames_ += count;
    }
}

// The frames owed up to the current time, rendered when the card's ports are accessed (under the
// sound lock where the ports take it).
void SoundClock::renderPending() {
    renderBefore(now_);
}

void SoundClock::runUntil(int64_t t) {
    run(t, true);
}

void SoundClock::run(int64_t t, bool leaveFramesPending) {
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            const int64_t expiry = pit_.nextExpiry();
            if (expiry > t) {
                gf1_.setPendingOutput(nullptr);
                renderBefore(t);
                now_ = std::max(now_, t);
                return;
            }
            if (leaveFramesPending) {
                gf1_.setPendingOutput(this);
            } else {
                renderBefore(expiry);
            }
            now_ = expiry;
            pit_.consumeExpiry();
        }
        cpu_.raiseIrq(pic::kTimerIrq);
    }
}

void SoundClock::renderFrames(size_t frames) {
    int64_t target;
    {
        std::lock_guard<std::mutex> guard(lock_);
        followRate();
        target = frameTime(framesAtRate_ + frames);
    }
    run(target, false);
}

uint8_t SoundClock::LockedPort::in8(uint16_t port) {
    std::lock_guard<std::mutex> guard(lock_);
    return device_.in8(port);
}

void SoundClock::LockedPort::out8(uint16_t port, uint8_t value) {
    std::lock_guard<std::mutex> guard(lock_);
    device_.out8(port, value);
}

uint16_t SoundClock::LockedPort::in16(uint16_t port) {
    std::lock_guard<std::mutex> guard(lock_);
    return device_.in16(port);
}

void SoundClock::LockedPort::out16(uint16_t port, uint16_t value) {
    std::lock_guard<std::mutex> guard(lock_);
    device_.out16(port, value);
}

}  // namespace pc
