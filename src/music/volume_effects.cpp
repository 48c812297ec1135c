// Effects on the volume: slides (alone or with a tone portamento or vibrato step), set volume and
// fine slides. Volumes stay within 0..63.
#include <algorithm>

#include "music/effect_handlers.h"

namespace {

uint16_t LimitVolume(int volume) {
    return static_cast<uint16_t>(std::clamp<int>(volume, 0, kLoudestVolume));
}

// x up and y down at once, as the combined effects apply them.
void SlideVolumeByDifference(ChannelState& channel) {
    channel.volume = LimitVolume(channel.volume + ParamHigh(channel) - ParamLow(channel));
}

}  // namespace

// The up nibble wins when both are given.
void VolumeSlideTick(ChannelState& channel) {
    const int step = ParamHigh(channel) ? ParamHigh(channel) : -ParamLow(channel);
    channel.volume = LimitVolume(channel.volume + step);
}

void VolumeSlideTonePortamentoTick(ChannelState& channel) {
    SlideVolumeByDifference(channel);
    TonePortamentoStep(channel, channel.portamentoSpeed);
}

void VolumeSlideVibratoTick(ChannelState& channel) {
    SlideVolumeByDifference(channel);
    VibratoStep(channel, static_cast<uint8_t>(channel.vibratoSpeed >> 4), channel.vibratoDepth);
}

void SetVolumeRow(ChannelState& channel) {
    channel.volume = LimitVolume(channel.effectParam);
}

void FineVolumeUpRow(ChannelState& channel) {
    channel.volume = LimitVolume(channel.volume + ParamLow(channel));
}

void FineVolumeDownRow(ChannelState& channel) {
    channel.volume = LimitVolume(channel.volume - ParamLow(channel));
}
