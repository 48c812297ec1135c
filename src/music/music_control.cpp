#include "music/music_control.h"

#include <atomic>

#include "music/player_state.h"

const char kStartModuleName[] = "tamek2.003";
const char kSecondModuleName[] = "tamek2.002";

namespace {

constexpr char kFileNotFoundMessage[] = " File or path not found!$";
constexpr char kNotEnoughMemoryMessage[] = " Not enough memory!$";

}  // namespace

const char* LoadErrorMessage(uint16_t errorCode) {
    switch (errorCode) {
        case 1: return kFileNotFoundMessage;
        case 3: return kNotEnoughMemoryMessage;
        default: return nullptr;
    }
}

void StoreMasterVolume(uint16_t volume) {
    std::atomic_ref<uint16_t>(PlayerState.masterVolume).store(volume, std::memory_order_relaxed);
}

uint16_t LoadMasterVolume() {
    return std::atomic_ref<uint16_t>(PlayerState.masterVolume).load(std::memory_order_relaxed);
}
