#include "input/keyboard.h"

#include "pc/keyboard_ports.h"
#include "pc/pic_ports.h"
#include "pc/platform.h"

std::array<uint8_t, 256> KeyStateTable{};
uint8_t ExtendedPrefix = 0;
pc::InterruptHandler SavedKeyboardVector = nullptr;

namespace {

namespace keyboard = pc::keyboard;

constexpr uint8_t kExtendedKeys = 0x80;  // an extended key's entry is 80h + its code

void EndInterrupt() {
    pc::outb(pc::pic::kCommandPort, pc::pic::kNonSpecificEndOfInterrupt);
    pc::sti();
}

// The keyboard sends its next byte only once this one has been acknowledged: bit 7 of port 61h set
// and cleared again, the port's other bits written back as they were.
void AcknowledgeByte() {
    const uint8_t portB = pc::inb(keyboard::kPortB);
    pc::outb(keyboard::kPortB, portB | keyboard::kAcknowledge);
    pc::outb(keyboard::kPortB, portB & ~keyboard::kAcknowledge);
}

}  // namespace

void ResetKeyboardState() {
    KeyStateTable.fill(0);
    ExtendedPrefix = 0;
    SavedKeyboardVector = nullptr;
}

void InstallKeyboardHandler() {
    pc::cli();
    SavedKeyboardVector = pc::DosGetVector(pc::kKeyboardVector);
    pc::DosSetVector(pc::kKeyboardVector, KeyboardHandler);
    pc::sti();
}

void RemoveKeyboardHandler() {
    pc::cli();
    pc::DosSetVector(pc::kKeyboardVector, SavedKeyboardVector);
    pc::sti();
}

void KeyboardHandler() {
    pc::cli();
    const uint8_t code = pc::inb(keyboard::kDataPort);
    AcknowledgeByte();
    if (code == keyboard::kExtendedPrefix) {
        ExtendedPrefix = kExtendedKeys;
        EndInterrupt();
        return;
    }
    const auto key = static_cast<uint8_t>((code & ~keyboard::kBreak) + ExtendedPrefix);
    KeyStateTable[key] = (code & keyboard::kBreak) ? 0 : 1;
    ExtendedPrefix = 0;
    EndInterrupt();
}
