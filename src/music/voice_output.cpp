#include "music/voice_output.h"

#include "music/card_tables.h"
#include "music/gf1_ports.h"
#include "music/music_control.h"
#include "music/player_state.h"

namespace gf1 = pc::gf1;

namespace {

bool SampleChanged(const ChannelState& channel) {
    return channel.sampleNumber != channel.previousSample;
}

// Ramps the selected voice between two card volumes, whichever way they lie.
void RampVolume(uint16_t from, uint16_t to) {
    const bool down = from >= to;
    gus::WriteWordRegister(gf1::kRampStart, down ? to : from);
    gus::WriteWordRegister(gf1::kRampEnd, down ? from : to);
    gus::WriteByteRegister(gf1::kVolumeControl, down ? gf1::kRampDown : gf1::kRampUp);
}

void WriteLoopAndEnd(const ChannelState& channel) {
    gus::WriteAddress(gf1::kEndHigh, channel.sampleAddress + channel.endOffset);
    gus::WriteAddress(gf1::kStartHigh, channel.sampleAddress + channel.loopStart);
}

void MoveVoiceTo(const ChannelState& channel) {
    gus::WriteAddress(gf1::kPositionHigh, channel.sampleAddress + channel.sampleOffset);
    gus::Settle();
}

// The stopped voice is placed at the start (or the pending offset); it starts in the second pass.
// The loop and end are written on every restart, the same sample's too: the voice may still hold
// another sample's (one named with a note delay that never came) or none (after the card's reset).
void PrepareRestart(const ChannelState& channel) {
    gus::WriteByteRegister(gf1::kVoiceControl, gf1::kStopVoice);
    gus::Settle();
    MoveVoiceTo(channel);
    WriteLoopAndEnd(channel);
    gus::WriteByteRegister(gf1::kVoiceControl, gf1::kStopVoice);
}

// How far the voice has played into the sample it had before. Without one it counts from the start.
uint16_t PlayedIntoPreviousSample(const ChannelState& channel) {
    if (channel.previousSample == 0) return 0;
    const uint16_t high = gus::ReadWordRegister(gf1::kPositionHigh | gf1::kReadOffset);
    const uint16_t low = gus::ReadWordRegister(gf1::kPositionLow | gf1::kReadOffset);
    const auto position = static_cast<uint16_t>(high << 7 | ((low >> 9) & 0x7F));
    const auto previousStart = static_cast<uint16_t>(SampleTable.dramAddress[channel.previousSample - 1]);
    return static_cast<uint16_t>(position - previousStart);
}

// A sample named without a note: the running voice goes on in the new sample at the same distance.
void ChangeSampleInPlace(ChannelState& channel) {
    uint16_t played = PlayedIntoPreviousSample(channel);
    if (played >= channel.endOffset) played = static_cast<uint16_t>(channel.endOffset - 1);
    if (channel.sampleOffset == 0) channel.sampleOffset = played;
    MoveVoiceTo(channel);
    WriteLoopAndEnd(channel);
    gus::WriteByteRegister(gf1::kVoiceControl, static_cast<uint8_t>(channel.voiceMode));
    gus::Settle();
}

void UpdateVolume(const ChannelState& channel) {
    const uint16_t from = CardVolume(channel.previousVolume);
    const uint16_t to = CardVolume(channel.volume);
    gus::WriteByteRegister(gf1::kVolumeControl, gf1::kStopVoice);
    if (from >> 8 == to >> 8) {
        gus::WriteWordRegister(gf1::kVolume, to);
    } else {
        RampVolume(from, to);
    }
}

void ProgramVoice(ChannelState& channel) {
    if (channel.trigger == kRestartVoice) {
        PrepareRestart(channel);
    } else if (channel.trigger == kSampleNamed) {
        if (SampleChanged(channel)) ChangeSampleInPlace(channel);
    } else if (channel.sampleOffset != 0) {
        MoveVoiceTo(channel);
    }
    UpdateVolume(channel);
    gus::WriteWordRegister(gf1::kFrequency, channel.frequency);
}

bool NeedsFadeOut(const ChannelState& channel) {
    switch (channel.trigger) {
        case kRestartVoice:
            return true;
        case kSampleNamed:
            return SampleChanged(channel);
        default:
            return channel.sampleOffset != 0;
    }
}

}  // namespace

uint16_t CardVolume(uint16_t volume) {
    return VolumeTable[(volume * LoadMasterVolume() + 32) >> 6];
}

void RampDownVoices() {
    for (uint16_t k = 0; k < PlayerState.channelCount; ++k) {
        ChannelState& channel = PlayerState.channels[k];
        gus::SelectVoice(static_cast<uint8_t>(k));
        if (!NeedsFadeOut(channel)) continue;
        const uint16_t from = CardVolume(channel.previousVolume);
        channel.previousVolume = 0;
        gus::WriteByteRegister(gf1::kVolumeControl, gf1::kStopVoice);
        RampVolume(from, VolumeTable[0]);
    }
}

void UpdateVoices() {
    PlayerState.subTick = 1;
    for (uint16_t k = 0; k < PlayerState.channelCount; ++k) {
        gus::SelectVoice(static_cast<uint8_t>(k));
        ProgramVoice(PlayerState.channels[k]);
        PlayerState.subTick = static_cast<uint16_t>(PlayerState.subTick * 2);
    }
    for (uint16_t k = 0; k < PlayerState.channelCount; ++k) {
        ChannelState& channel = PlayerState.channels[k];
        gus::SelectVoice(static_cast<uint8_t>(k));
        if (channel.trigger == kRestartVoice) {
            gus::WriteByteRegister(gf1::kVoiceControl, static_cast<uint8_t>(channel.voiceMode));
            gus::Settle();
        }
        channel.trigger = 0;
        channel.sampleOffset = 0;
    }
}
