// The processor as the program sees it: the interrupt flag and the interrupt vector table, and the
// delivery of hardware interrupts through the 8259.
//
// One thread runs the program (the foreground). Interrupt handlers run on the thread that raised the
// interrupt: the timer on the sound thread when the host has one, the keyboard inside the retrace
// wait. A handler never runs while the foreground has interrupts disabled, nor beside another
// handler: the foreground's cli takes the interrupt lock and its sti releases it, and every delivery
// holds it. Inside a handler cli and sti only change that handler's own flag.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "pc/pic.h"
#include "pc/platform.h"

namespace pc {

class Cpu {
  public:
    explicit Cpu(Pic& pic);

    void cli();
    void sti();
    bool interruptsEnabled() const;

    InterruptHandler vector(uint8_t number) const { return vectors_[number].load(); }
    void setVector(uint8_t number, InterruptHandler handler) { vectors_[number].store(handler); }

    // Requests the IRQ and runs its handler at once where interrupts are enabled; otherwise it waits
    // (another thread) or stays pending until the foreground's sti (the foreground itself).
    void raiseIrq(int irq);

    // The calling thread becomes the foreground. Done by the machine's owner before the program runs.
    void bindForegroundThread();
    // After the program has been unwound: interrupts enabled again, the lock released.
    void resetForeground();

  private:
    bool onForeground() const { return std::this_thread::get_id() == foreground_; }
    void deliverPendingLocked();

    Pic& pic_;
    std::mutex lock_;
    bool foregroundInterruptsEnabled_ = true;
    std::thread::id foreground_;
    std::array<std::atomic<InterruptHandler>, 256> vectors_{};
};

}  // namespace pc
