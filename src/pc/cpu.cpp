/*
 * Implements the interrupt flag with one mutex that stands for interrupts disabled: the foreground
 * holds it from its cli to its sti, and each delivery holds it while handlers run. Handler nesting
 * and the flag a handler sees are thread-local, so they belong to whichever thread is delivering.
 * raiseIrq delivers at once under the lock, or, when the calling thread already holds it, only
 * marks the IRQ pending at the 8259 for the next delivery loop or sti.
 */
#include "pc/cpu.h"

namespace pc {
namespace {

// Nesting depth of interrupt handlers on this thread, and the interrupt flag they see.
thread_local int handlerDepth = 0;
thread_local bool handlerInterruptsEnabled = false;

// Scoped to one handler call: it raises the depth and starts the handler with interrupts disabled,
// then restores the outer handler's flag when the call returns.
class HandlerContext {
  public:
    HandlerContext() {
        ++handlerDepth;
        saved_ = handlerInterruptsEnabled;
        handlerInterruptsEnabled = false;
    }
    ~HandlerContext() {
        handlerInterruptsEnabled = saved_;
        --handlerDepth;
    }
    HandlerContext(const HandlerContext&) = delete;
    HandlerContext& operator=(const HandlerContext&) = delete;

  private:
    bool saved_;
};

}  // namespace

Cpu::Cpu(Pic& pic) : pic_(pic), foreground_(std::this_thread::get_id()) {}

void Cpu::bindForegroundThread() {
    foreground_ = std::this_thread::get_id();
}

void Cpu::resetForeground() {
    // Unlocks only if the foreground was left holding the lock, so a second call does not unlock
    // twice.
    if (!foregroundInterruptsEnabled_) {
        foregroundInterruptsEnabled_ = true;
        lock_.unlock();
    }
}

bool Cpu::interruptsEnabled() const {
    if (handlerDepth > 0) return handlerInterruptsEnabled;
    return foregroundInterruptsEnabled_;
}

void Cpu::cli() {
    if (handlerDepth > 0) {
        handlerInterruptsEnabled = false;
        return;
    }
    if (onForeground() && foregroundInterruptsEnabled_) {
        lock_.lock();
        foregroundInterruptsEnabled_ = false;
    }
}

void Cpu::sti() {
    if (handlerDepth > 0) {
        handlerInterruptsEnabled = true;
        return;
    }
    if (onForeground() && !foregroundInterruptsEnabled_) {
        // Pending IRQs run while the lock is still held and before the flag is set, so they are
        // handled before the foreground carries on.
        deliverPendingLocked();
        foregroundInterruptsEnabled_ = true;
        lock_.unlock();
    }
}

void Cpu::raiseIrq(int irq) {
    const bool lockHeldHere = handlerDepth > 0 || (onForeground() && !foregroundInterruptsEnabled_);
    if (lockHeldHere) {
        // Delivered when the running handler returns to its delivery loop, or at the foreground's sti.
        pic_.request(irq);
        return;
    }
    std::lock_guard<std::mutex> guard(lock_);
    pic_.request(irq);
    deliverPendingLocked();
}

void Cpu::deliverPendingLocked() {
    // Repeats until nextDeliverable returns a negative number; an IRQ with a null vector still has
    // service begun.
    for (int irq = pic_.nextDeliverable(); irq >= 0; irq = pic_.nextDeliverable()) {
        pic_.beginService(irq);
        InterruptHandler handler = vector(static_cast<uint8_t>(pic::kFirstVector + irq));
        HandlerContext context;
        if (handler) handler();
    }
}

}  // namespace pc
