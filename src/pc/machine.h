// The PC the program runs on: its devices wired to the port bus, and the foreground's time line.
//
// Time only moves when the program polls Input Status 1. Each start of vertical retrace calls the
// host's listener (present the frame, deliver keys, write the trace). In the headless host the
// sound side follows the foreground's time, so the timer interrupts and the card's output are
// produced as the foreground's time moves; in the live host the audio thread drives them.
#pragma once
#include <cassert>
#include <cstdint>
#include <filesystem>
#include <string>

#include "pc/bios.h"
#include "pc/cpu.h"
#include "pc/dos.h"
#include "pc/keyboard_controller.h"
#include "pc/pic.h"
#include "pc/port_bus.h"
#include "pc/sound_clock.h"
#include "pc/vga/vga.h"

namespace pc {

struct MachineConfig {
    std::filesystem::path dataDirectory = ".";
    uint32_t memoryBytes = 640 * 1024;
    uint16_t gusPort = 0x220;
    std::string commandTail;
    bool soundFollowsForeground = true;  // false: another thread calls sound.renderFrames
};

class RetraceListener {
  public:
    virtual ~RetraceListener() = default;
    virtual void onRetrace(uint64_t retrace) = 0;
};

class Machine : public BeamClock {
  public:
    explicit Machine(const MachineConfig& config);
    ~Machine() override;
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    int64_t now() const override { return now_; }
    void advanceTo(int64_t t) override;

    void setRetraceListener(RetraceListener* listener) { listener_ = listener; }
    uint64_t retraces() const { return retraces_; }
    // The BIOS stand-ins behind vectors 8 and 9 count their calls.
    uint64_t biosTimerTicks() const { return biosTimerTicks_; }
    uint64_t biosKeyboardCalls() const { return biosKeyboardCalls_; }

    PortBus ports;
    Pic pic;
    Cpu cpu{pic};
    KeyboardController keyboard{cpu};
    Vga vga{*this};
    Bios bios{vga};
    Dos dos;
    SoundClock sound;

  private:
    static void BiosTimerTick();
    static void BiosKeyboardService();

    const bool soundFollowsForeground_;
    int64_t now_ = 0;
    uint64_t retraces_ = 0;
    uint64_t biosTimerTicks_ = 0;
    uint64_t biosKeyboardCalls_ = 0;
    RetraceListener* listener_ = nullptr;
};

// The machine the program runs on. Exactly one is current while the program runs.
namespace detail {
extern Machine* currentMachine;
}  // namespace detail

inline Machine& machine() {
    assert(detail::currentMachine);
    return *detail::currentMachine;
}

class CurrentMachine {
  public:
    explicit CurrentMachine(Machine& machine);
    ~CurrentMachine();
    CurrentMachine(const CurrentMachine&) = delete;
    CurrentMachine& operator=(const CurrentMachine&) = delete;

  private:
    Machine* previous_;
};

}  // namespace pc
