#include "input/keyboard.h"

#include "pc/platform.h"

std::array<uint8_t, 256> KeyStateTable{};
uint8_t ExtendedPrefix = 0;
pc::InterruptHandler SavedKeyboardVector = nullptr;

namespace {

constexpr uint16_t kKeyboardData = 0x60;
constexpr uint16_t kKeyboardPortB = 0x61;
constexpr uint8_t kKeyboardVector = 9;

void EndInterrupt() {
    pc::outb(pc::kInterruptControllerPort, pc::kEndOfInterrupt);
    pc::sti();
}

}  // namespace

void ResetKeyboardState() {
    KeyStateTable.fill(0);
    ExtendedPrefix = 0;
    SavedKeyboardVector = nullptr;
}

void InstallKeyboardHandler() {
    pc::cli();
    SavedKeyboardVector = pc::DosGetVector(kKeyboardVector);
    pc::DosSetVector(kKeyboardVector, KeyboardHandler);
    pc::sti();
}

void RemoveKeyboardHandler() {
    pc::cli();
    pc::DosSetVector(kKeyboardVector, SavedKeyboardVector);
    pc::sti();
}

void KeyboardHandler() {
    pc::cli();
    const uint8_t code = pc::inb(kKeyboardData);
    const uint8_t portB = pc::inb(kKeyboardPortB);
    pc::outb(kKeyboardPortB, portB | 0x80);
    pc::outb(kKeyboardPortB, portB & 0x7F);
    if (code == 0xE0) {
        ExtendedPrefix = 0x80;
        EndInterrupt();
        return;
    }
    const auto key = static_cast<uint8_t>((code & 0x7F) + ExtendedPrefix);
    KeyStateTable[key] = (code & 0x80) ? 0 : 1;
    ExtendedPrefix = 0;
    EndInterrupt();
}
