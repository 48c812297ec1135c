// The keyboard interrupt handler and the key-state table every loop polls. Entry k is 1 while key k
// is down: k is the make scan code, plus 80h for keys sent after an E0h prefix.
#pragma once
#include <array>
#include <cstdint>

#include "pc/platform.h"

constexpr uint8_t kKeyEsc = 0x01;
constexpr uint8_t kKeyEnter = 0x1C;
constexpr uint8_t kKeyF1 = 0x3B;
constexpr uint8_t kKeyF2 = 0x3C;
constexpr uint8_t kKeyGreyUp = 0xC8;
constexpr uint8_t kKeyGreyDown = 0xD0;
constexpr uint8_t kKeyGreyLeft = 0xCB;
constexpr uint8_t kKeyGreyRight = 0xCD;

extern std::array<uint8_t, 256> KeyStateTable;
extern uint8_t ExtendedPrefix;
extern pc::InterruptHandler SavedKeyboardVector;

// Keys are polled as held, never counted as presses.
inline bool Held(uint8_t key) {
    return KeyStateTable[key] == 1;
}

void InstallKeyboardHandler();
void RemoveKeyboardHandler();
void KeyboardHandler();
void ResetKeyboardState();
