/*
 * Builds the machine by attaching each device to its port ranges and installing the BIOS timer and
 * keyboard routines as vectors 8 and 9. It then moves the foreground's time forward one retrace at
 * a time. A CurrentMachine scope makes one machine the target of machine() and puts back the
 * previous one when it ends, so scopes nest.
 */
#include "pc/machine.h"

namespace pc {
namespace detail {

Machine* currentMachine = nullptr;

}  // namespace detail

// Saves the machine that was current before this scope, so the scopes must end in the reverse
// order of their creation.
CurrentMachine::CurrentMachine(Machine& machine) : previous_(detail::currentMachine) {
    detail::currentMachine = &machine;
}
CurrentMachine::~CurrentMachine() {
    detail::currentMachine = previous_;
}

Machine::Machine(const MachineConfig& config)
    : dos(cpu, config.memoryBytes, config.dataDirectory, config.commandTail),
      sound(cpu, config.gusPort),
      soundFollowsForeground_(config.soundFollowsForeground) {
    ports.attach(pic::kCommandPort, pic::kMaskPort, &pic);
    // The sound lock only matters when another thread renders; without one the ports go straight in.
    PortDevice& pit = soundFollowsForeground_ ? static_cast<PortDevice&>(sound.pit()) : sound.lockedPit();
    PortDevice& gf1 = soundFollowsForeground_ ? static_cast<PortDevice&>(sound.gf1()) : sound.lockedGf1();
    ports.attach(Pit::kChannel0Port, Pit::kControlPort, &pit);
    ports.attach(keyboard::kDataPort, keyboard::kStatusPort, &keyboard);
    ports.attach(0x3C0, 0x3CF, &vga);
    ports.attach(0x3D4, 0x3D5, &vga);
    ports.attach(0x3DA, 0x3DA, &vga);
    // The card claims two 16-port windows, base to base+0Fh and base+100h to base+10Fh; with the
    // default 220h these are 220h–22Fh and 320h–32Fh.
    ports.attach(config.gusPort, config.gusPort + 0x0F, &gf1);
    ports.attach(config.gusPort + 0x100, config.gusPort + 0x10F, &gf1);
    cpu.setVector(kTimerVector, &Machine::BiosTimerTick);
    cpu.setVector(kKeyboardVector, &Machine::BiosKeyboardService);
    bios.setVideoMode(kVideoModeText);
}

Machine::~Machine() = default;

void Machine::BiosTimerTick() {
    Machine& m = machine();
    ++m.biosTimerTicks_;
    m.ports.out8(pic::kCommandPort, pic::kNonSpecificEndOfInterrupt);
}

void Machine::BiosKeyboardService() {
    Machine& m = machine();
    ++m.biosKeyboardCalls_;
    m.ports.in8(keyboard::kDataPort);
    m.ports.out8(pic::kCommandPort, pic::kNonSpecificEndOfInterrupt);
}

void Machine::advanceTo(int64_t t) {
    for (int64_t retrace = vga.beam().nextRetraceStart(now_); retrace <= t;
         retrace = vga.beam().nextRetraceStart(now_)) {
        // Sound catches up to each retrace before the listener runs, so timer interrupts that fall
        // before the retrace are delivered first.
        if (soundFollowsForeground_) sound.runUntil(retrace);
        now_ = retrace;
        ++retraces_;
        vga.beginRetrace();
        if (listener_) listener_->onRetrace(retraces_);
    }
    if (soundFollowsForeground_) sound.runUntil(t);
    now_ = t;
}

}  // namespace pc
