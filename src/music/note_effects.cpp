// Effects on the note itself: sample offset, retrigger, note cut and note delay.
#include "music/card_tables.h"
#include "music/effect_handlers.h"

// An offset at or past the end starts at the last byte.
void SampleOffsetRow(ChannelState& channel) {
    uint16_t offset = static_cast<uint16_t>(channel.effectParam << 8);
    if (offset >= channel.endOffset)
        offset = channel.endOffset ? static_cast<uint16_t>(channel.endOffset - 1) : 0;
    channel.sampleOffset = offset;
}

void RetriggerTick(ChannelState& channel) {
    if (channel.rowTick != ParamLow(channel)) return;
    channel.rowTick = 0;
    channel.trigger = kRestartVoice;
}

void NoteCutTick(ChannelState& channel) {
    if (channel.rowTick != ParamLow(channel)) return;
    channel.period = 0;
    channel.frequency = 0;
}

void NoteDelayTick(ChannelState& channel) {
    if (channel.rowTick != ParamLow(channel)) return;
    channel.trigger = kRestartVoice;
    channel.vibratoPosition = 0;
    channel.period = channel.notePeriod;
    channel.frequency = FrequencyTable[channel.period];
}
