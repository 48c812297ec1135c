#include "music/music_control.h"

#include <atomic>

#include "input/keyboard.h"
#include "music/player_state.h"
#include "pc/platform.h"
#include "shell/messages.h"

const char kStartModuleName[] = "tamek2.003";
const char kSecondModuleName[] = "tamek2.002";

const char* LoadErrorMessage(uint16_t errorCode) {
    switch (errorCode) {
        case kFileNotOpened:
            return kFileNotFoundMessage;
        case kNotEnoughMemory:
            return kNotEnoughMemoryMessage;
        default:
            return nullptr;
    }
}

void StoreMasterVolume(uint16_t volume) {
    std::atomic_ref<uint16_t>(PlayerState.masterVolume).store(volume, std::memory_order_relaxed);
}

uint16_t LoadMasterVolume() {
    return std::atomic_ref<uint16_t>(PlayerState.masterVolume).load(std::memory_order_relaxed);
}

void FreeModule() {
    pc::DosFree(PlayerState.patternBlock);
}

// The playing module gives way to the named one, which starts from its beginning. A module that
// cannot be loaded ends the program in text mode with the load's message.
void SwitchModule(const char* fileName) {
    StopPlayback();
    FreeModule();
    InitCard();
    ResetSong();
    if (!LoadModule(fileName)) {
        RemoveKeyboardHandler();
        pc::BiosSetVideoMode(pc::kVideoModeText);
        if (const char* message = LoadErrorMessage(PlayerState.errorCode)) pc::DosPrintString(message);
        pc::DosTerminate(kFailureReturnCode);
    }
    StartPlayback();
}
