// The sound side of the machine: the 8254 and the GF1 on one time line. The GF1's output frames are
// rendered in order, and each expiry of the timer raises IRQ 0 between the frames where it falls, so
// a register write made by the timer handler takes effect at the right sample. The headless host
// runs it up to the foreground's time; the live host's audio thread asks it for frames.
//
// The timer and the card are shared with the foreground: every access to their ports, and every
// stretch of rendering, holds the sound lock. It is never held while an interrupt is delivered.
//
// On the foreground's own time line (runUntil) the frames between two interrupts are only rendered
// when something accesses the card, or at the end: most interrupts leave the card alone, and longer
// stretches are cheaper to mix. The frames and where each access lands stay the same.
#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

#include "pc/cpu.h"
#include "pc/gf1/gf1.h"
#include "pc/pit.h"
#include "pc/port_bus.h"

namespace pc {

class AudioSink {
  public:
    virtual ~AudioSink() = default;
    // Interleaved stereo frames at `rate` frames per second.
    virtual void consume(const int16_t* stereo, size_t frames, double rate) = 0;
};

class SoundClock : private Gf1::PendingOutput {
  public:
    SoundClock(Cpu& cpu, uint16_t gusPort);

    Pit& pit() { return pit_; }
    Gf1& gf1() { return gf1_; }
    PortDevice& lockedPit() { return lockedPit_; }
    PortDevice& lockedGf1() { return lockedGf1_; }
    std::mutex& lock() { return lock_; }

    void setSink(AudioSink* sink);
    int64_t now() const { return now_; }

    // Renders up to `t` nanoseconds, delivering every timer interrupt on the way. Called on the
    // thread that accesses the card's ports.
    void runUntil(int64_t t);
    // Renders the next `frames` card frames (fewer or more when the card's rate changes on the way).
    // Called on another thread than the foreground, so it renders at every interrupt.
    void renderFrames(size_t frames);
    uint64_t framesRendered() const { return totalFrames_; }

  private:
    class LockedPort : public PortDevice {
      public:
        LockedPort(std::mutex& lock, PortDevice& device) : lock_(lock), device_(device) {}
        uint8_t in8(uint16_t port) override;
        void out8(uint16_t port, uint8_t value) override;
        uint16_t in16(uint16_t port) override;
        void out16(uint16_t port, uint16_t value) override;

      private:
        std::mutex& lock_;
        PortDevice& device_;
    };

    int64_t frameTime(uint64_t frame) const;
    uint64_t framesBefore(int64_t t) const;
    void followRate();
    void renderBefore(int64_t t);
    void run(int64_t t, bool leaveFramesPending);
    void renderPending() override;

    Cpu& cpu_;
    std::mutex lock_;
    int64_t now_ = 0;
    Pit pit_{now_};
    Gf1 gf1_;
    LockedPort lockedPit_{lock_, pit_};
    LockedPort lockedGf1_{lock_, gf1_};
    AudioSink* sink_ = nullptr;
    int voices_ = 0;          // active voices of the frames since `rateOrigin_`
    int64_t rateOrigin_ = 0;  // time of the first frame at that rate
    uint64_t framesAtRate_ = 0;
    uint64_t totalFrames_ = 0;
    std::vector<int16_t> buffer_;
};

}  // namespace pc
