// How the rest of the program drives the music player.
#pragma once
#include <cstdint>

void InitCard();
void ResetSong();
// PlayerState.errorCode after a failed load.
constexpr uint16_t kFileNotOpened = 1;
constexpr uint16_t kNotEnoughMemory = 3;

// Success, or failure with PlayerState.errorCode kFileNotOpened or kNotEnoughMemory.
bool LoadModule(const char* fileName);
void StartPlayback();
void StopPlayback();
void FreeModule();
void SwitchModule(const char* fileName);

// The closing fade lowers the volume while the timer handler reads it: single 16-bit stores.
void StoreMasterVolume(uint16_t volume);
uint16_t LoadMasterVolume();

extern const char kStartModuleName[];   // "tamek2.003"
extern const char kSecondModuleName[];  // "tamek2.002"
// DOS messages for the errorCode of a failed load, "$"-terminated; null for a code without one.
const char* LoadErrorMessage(uint16_t errorCode);
