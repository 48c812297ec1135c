// Gravis UltraSound (GF1) at one base port 2X0h: mix control (base+0), IRQ status (base+6), voice
// select (base+102h), register select (base+103h), data low/high (base+104h/105h) and DRAM data
// (base+107h). It plays 8-bit signed samples from 1 MB of DRAM on up to 32 voices and makes one
// 16-bit stereo frame per pass over its active voices, at 617400 / active voices frames a second.
//
// Emulated: the voice and global registers and their read-back, the reset register's run and DAC
// bits, DRAM writes and reads by address, voices that play once, loop or loop both ways, forwards or
// backwards, with linear interpolation, volume ramps at the card's four rates on its logarithmic
// scale with roll-over, 16 pan positions, the active-voice count and the output rate it sets, the
// line-out bit of mix control, and the wave and ramp IRQ flags as the IRQ status and IRQ source
// registers report them. Not emulated: 16-bit samples (the voice control bit is kept, samples are
// read as bytes), DMA to and from DRAM and to the sampling input, the card's two timers and their
// IRQs, delivery of any IRQ to the PC, sampling (recording), line in, microphone and the MIDI port,
// the ICS mixer of later boards, and DRAM beyond 1 MB.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "pc/gf1/gf1_mix.h"
#include "pc/gf1/gf1_registers.h"
#include "pc/gf1/gf1_voice.h"
#include "pc/port_bus.h"

namespace pc {

class Gf1 : public PortDevice {
  public:
    // Whoever renders the card may leave frames unrendered while nobody looks at the card. The card
    // has it render them before the next access to its ports, so that the access falls between the
    // same frames as if every frame had been rendered at once.
    class PendingOutput {
      public:
        virtual void renderPending() = 0;

      protected:
        ~PendingOutput() = default;
    };

    static constexpr uint32_t kDramBytes = 1u << 20;
    static constexpr uint32_t kClockFramesPerSecondTimesVoices = 617400;
    static constexpr int kMinVoices = 14;
    static constexpr int kMaxVoices = 32;

    explicit Gf1(uint16_t basePort);

    uint16_t basePort() const { return basePort_; }
    int activeVoices() const { return activeVoices_; }
    // Output frames per second: 617400 / active voices.
    double outputRate() const {
        return static_cast<double>(kClockFramesPerSecondTimesVoices) / activeVoices_;
    }

    // The next `frames` output frames, interleaved left and right.
    void render(int16_t* stereo, size_t frames);

    // What the mixer works from, to check it against another way of mixing: the voices, the DRAM
    // (with the copy of byte 0 after it), whether the card runs, and whether its output is heard.
    gf1::Voice& voice(int v) { return voices_[v]; }
    const uint8_t* dram() const { return dram_.get(); }
    bool running() const { return reset_ & gf1::kRun; }
    bool outputOn() const { return (reset_ & gf1::kDacEnable) && !(mixControl_ & gf1::kLineOutOff); }

    uint8_t in8(uint16_t port) override;
    void out8(uint16_t port, uint8_t value) override;
    uint16_t in16(uint16_t port) override;
    void out16(uint16_t port, uint16_t value) override;

    // Frames are owed by `owner` until its renderPending() is called at the next port access.
    void setPendingOutput(PendingOutput* owner) { pendingOutput_ = owner; }

  private:
    // A port access while frames are owed: they are rendered, then the access is made. Out of line,
    // so that an access with nothing owed sets up nothing for it.
    template <class Result, class... Args>
    [[gnu::noinline]] Result renderPendingThen(Result (Gf1::*access)(Args...), Args... args) {
        std::exchange(pendingOutput_, nullptr)->renderPending();
        return (this->*access)(args...);
    }
    uint16_t readData();
    uint16_t readGlobal(uint8_t reg);
    void writeData(uint16_t word);
    void writeGlobal(uint8_t reg, uint16_t value);
    void writeReset(uint16_t value);
    void writeDram(uint8_t value);
    uint8_t irqStatus() const;
    uint8_t takeIrqSource();
    void mixBlock(int16_t* stereo, size_t frames);

    uint16_t basePort_;
    int activeVoices_ = kMinVoices;
    std::array<gf1::Voice, kMaxVoices> voices_{};
    struct FreeBytes {
        void operator()(uint8_t* bytes) const { std::free(bytes); }
    };
    // The 1 MB, then a copy of byte 0 for a voice reading past the top. Zeroed by calloc, so the
    // pages the program never writes stay untouched.
    std::unique_ptr<uint8_t[], FreeBytes> dram_;
    gf1::Mix mix_;
    uint8_t mixControl_ = 0x0B;
    uint8_t reset_ = 0;  // held in reset until the run bit is written
    uint8_t voiceSelect_ = 0;
    uint8_t registerSelect_ = 0;
    uint16_t latch_ = 0;  // data low/high as written since the register was selected
    uint32_t dramAddress_ = 0;
    uint8_t dmaControl_ = 0;
    uint8_t timerControl_ = 0;
    uint8_t samplingControl_ = 0;
    PendingOutput* pendingOutput_ = nullptr;
};

}  // namespace pc
