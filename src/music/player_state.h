// The music player's records: the player, one channel record per module channel, the sample table.
#pragma once
#include <array>
#include <cstdint>

#include "pc/platform.h"

// The pattern block: patterns of 64 rows, a row one 4-byte cell per channel.
constexpr uint16_t kRowsPerPattern = 64;
constexpr uint16_t kCellBytes = 4;

// Channel volumes run from 0 to this.
constexpr uint16_t kLoudestVolume = 63;

// ChannelState::trigger, what the next voice update does besides volume and frequency (0: nothing
// more): move the running voice into a newly named sample, or restart the voice.
constexpr uint16_t kSampleNamed = 1;
constexpr uint16_t kRestartVoice = 2;

struct ChannelState {
    uint32_t sampleAddress = 0;
    uint16_t frequency = 0;
    uint16_t volume = 0;
    uint16_t previousVolume = 0;
    uint16_t finetune = 0;
    uint16_t loopStart = 0;
    uint16_t loopLength = 0;
    uint16_t endOffset = 0;
    uint16_t period = 0;
    uint8_t effect = 0;
    uint8_t effectParam = 0;
    uint8_t vibratoPosition = 0;
    uint8_t vibratoDepth = 0;
    uint8_t vibratoSpeed = 0;
    uint16_t notePeriod = 0;
    uint8_t portamentoSpeed = 0;
    uint16_t rowTick = 0;
    uint8_t sampleNumber = 0;
    uint8_t previousSample = 0;
    std::array<uint16_t, 3> arpeggioPeriods{};
    uint16_t arpeggioStep = 0;
    uint16_t trigger = 0;
    uint16_t voiceMode = 0;
    uint16_t sampleOffset = 0;
};

struct PlayerRecord {
    uint8_t hasSignature = 0;
    std::array<uint8_t, 1084> headerBuffer{};
    uint8_t songLength = 0;
    uint8_t restartPosition = 0;
    std::array<uint8_t, 128> orderList{};
    uint16_t fileHandle = 0;
    uint16_t channelCount = 4;
    uint16_t speed = 0;
    uint16_t tickCountdown = 0;
    uint16_t row = 0;
    uint16_t orderPosition = 0;
    uint16_t masterVolume = 64;
    uint16_t errorCode = 0;
    uint32_t rowPointer = 0;    // byte offset of the next row's first cell in patternBlock
    uint16_t scratchBlock = 0;  // DOS segment, 0 = none
    uint16_t patternBlock = 0;  // DOS segment, 0 = none
    // patternBlock's bytes, looked up when playback starts: the timer handler addresses the block
    // directly, as a segment would, and makes no DOS call.
    const uint8_t* patternData = nullptr;
    uint16_t breakRow = 0;
    pc::InterruptHandler previousTimerVector = nullptr;
    uint32_t dramCursor = 0;
    uint32_t tickIncrement = 0;
    uint32_t tickPhase = 0;
    uint16_t subTick = 0;
    uint16_t chainCountdown = 0;
    std::array<ChannelState, 8> channels{};
};

struct SampleTableRecord {
    std::array<uint32_t, 31> dramAddress{};
    std::array<uint16_t, 31> length{};
    std::array<uint16_t, 31> volume{};
    std::array<uint16_t, 31> finetune{};
    std::array<uint16_t, 31> loopStart{};
    std::array<uint16_t, 31> loopLength{};
};

extern PlayerRecord PlayerState;
extern SampleTableRecord SampleTable;

// Every global of the music player back to its value at program start.
void ResetPlayerState();
