// The handlers behind the effect dispatch tables. Each works on one channel's record and, for the
// song effects, on the player's position and timing.
#pragma once
#include "music/player_state.h"

using EffectHandler = void (*)(ChannelState&);

// Pitch: arpeggio, slides, tone portamento, vibrato, fine slides.
void ArpeggioRow(ChannelState& channel);
void ArpeggioTick(ChannelState& channel);
void PortamentoUpTick(ChannelState& channel);
void PortamentoDownTick(ChannelState& channel);
void TonePortamentoRow(ChannelState& channel);
void TonePortamentoTick(ChannelState& channel);
void VibratoRow(ChannelState& channel);
void VibratoTick(ChannelState& channel);
void FinePortamentoUpRow(ChannelState& channel);
void FinePortamentoDownRow(ChannelState& channel);
// One step of a tone portamento or a vibrato, shared with the combined volume effects.
void TonePortamentoStep(ChannelState& channel, uint8_t speed);
void VibratoStep(ChannelState& channel, uint8_t speed, uint8_t depth);

// Volume.
void VolumeSlideTick(ChannelState& channel);
void VolumeSlideTonePortamentoTick(ChannelState& channel);
void VolumeSlideVibratoTick(ChannelState& channel);
void SetVolumeRow(ChannelState& channel);
void FineVolumeUpRow(ChannelState& channel);
void FineVolumeDownRow(ChannelState& channel);

// The note: sample offset, retrigger, note cut, note delay.
void SampleOffsetRow(ChannelState& channel);
void RetriggerTick(ChannelState& channel);
void NoteCutTick(ChannelState& channel);
void NoteDelayTick(ChannelState& channel);

// The song: position jump, pattern break, speed and tempo.
void PositionJumpRow(ChannelState& channel);
void PatternBreakRow(ChannelState& channel);
void SetSpeedRow(ChannelState& channel);

inline uint8_t ParamHigh(const ChannelState& channel) {
    return channel.effectParam >> 4;
}
inline uint8_t ParamLow(const ChannelState& channel) {
    return channel.effectParam & 0x0F;
}
