// Effects on the pitch: arpeggio, portamento up and down, tone portamento, vibrato, fine slides.
#include <algorithm>

#include "music/card_tables.h"
#include "music/effect_handlers.h"
#include "music/note_tables.h"

namespace {

// Index of the highest note in a PeriodTable row, the smallest period.
constexpr int kLastNote = kNotesPerRow - 1;
// Vibrato positions below this raise the pitch, the rest lower it.
constexpr uint8_t kHalfVibratoCycle = 128;

// The lowest note's period (the largest) and the highest note's for the channel's finetune.
uint16_t MaxPeriod(const ChannelState& channel) {
    return PeriodTable[channel.finetune][0];
}
uint16_t MinPeriod(const ChannelState& channel) {
    return PeriodTable[channel.finetune][kLastNote];
}

// The period indexes FrequencyTable directly, so callers keep it within the note range first.
void FrequencyFromPeriod(ChannelState& channel) {
    channel.frequency = FrequencyTable[channel.period];
}

// period - step, not below the highest note (a step past 0 also ends there).
uint16_t SlideUp(const ChannelState& channel, uint16_t step) {
    // A step larger than the period would wrap the unsigned subtraction, so it ends at the highest
    // note instead; e.g. period 10, step 20 gives MinPeriod.
    if (channel.period < step) return MinPeriod(channel);
    return std::max<uint16_t>(static_cast<uint16_t>(channel.period - step), MinPeriod(channel));
}

uint16_t SlideDown(const ChannelState& channel, uint16_t step) {
    // Added as int so a large period plus step cannot wrap before the limit.
    return static_cast<uint16_t>(std::min<int>(channel.period + step, MaxPeriod(channel)));
}

// Notes past the top clamp to the highest note, e.g. note 33 plus 7 gives note 35.
uint16_t ArpeggioPeriod(const ChannelState& channel, int note) {
    return PeriodTable[channel.finetune][std::min(note, kLastNote)];
}

}  // namespace

// The three periods are the base note, the note raised by the high nibble and by the low nibble;
// the tick picks one by arpeggioStep.
void ArpeggioRow(ChannelState& channel) {
    const int note = NoteOfPeriod(channel.period);
    channel.arpeggioPeriods = {ArpeggioPeriod(channel, note),
                               ArpeggioPeriod(channel, note + ParamHigh(channel)),
                               ArpeggioPeriod(channel, note + ParamLow(channel))};
}

void ArpeggioTick(ChannelState& channel) {
    // Only the frequency changes; period keeps the base note for later effects.
    channel.frequency = FrequencyTable[channel.arpeggioPeriods[channel.arpeggioStep]];
}

void PortamentoUpTick(ChannelState& channel) {
    channel.period = SlideUp(channel, channel.effectParam);
    FrequencyFromPeriod(channel);
}

void PortamentoDownTick(ChannelState& channel) {
    channel.period = SlideDown(channel, channel.effectParam);
    FrequencyFromPeriod(channel);
}

void TonePortamentoRow(ChannelState& channel) {
    // A zero parameter reuses the remembered speed; writing it back into effectParam lets each
    // tick read the speed from there.
    if (channel.effectParam == 0) channel.effectParam = channel.portamentoSpeed;
    channel.portamentoSpeed = channel.effectParam;
}

// Moves toward notePeriod without passing it: period 400, target 380, speed 8 gives 392, 384, 380,
// then stays.
void TonePortamentoStep(ChannelState& channel, uint8_t speed) {
    const uint16_t target = channel.notePeriod;
    if (channel.period < target) {
        channel.period = static_cast<uint16_t>(std::min<int>(channel.period + speed, target));
    } else if (channel.period > target) {
        channel.period = static_cast<uint16_t>(std::max<int>(channel.period - speed, target));
    }
    FrequencyFromPeriod(channel);
}

void TonePortamentoTick(ChannelState& channel) {
    TonePortamentoStep(channel, channel.effectParam);
}

// Zero nibbles keep the previous depth or speed; effectParam is rebuilt so VibratoTick reads the
// full values.
void VibratoRow(ChannelState& channel) {
    const uint8_t depth = ParamLow(channel) ? ParamLow(channel) : channel.vibratoDepth;
    const uint8_t speed =
        ParamHigh(channel) ? ParamHigh(channel) : static_cast<uint8_t>(channel.vibratoSpeed >> 4);
    channel.vibratoDepth = depth;
    channel.vibratoSpeed = static_cast<uint8_t>(speed << 4);
    channel.effectParam = static_cast<uint8_t>(speed << 4 | depth);
}

// The first half of the cycle raises the pitch, the second lowers it; the period itself stays.
void VibratoStep(ChannelState& channel, uint8_t speed, uint8_t depth) {
    // The uint8_t position wraps at 256; index (position/4)%32 runs through the sine table once
    // per half cycle.
    channel.vibratoPosition = static_cast<uint8_t>(channel.vibratoPosition + 4 * speed);
    const uint16_t delta = VibratoSineTable[(channel.vibratoPosition / 4) % 32] * depth / 128;
    const auto raised = static_cast<uint16_t>(channel.period - delta);
    const auto lowered = static_cast<uint16_t>(channel.period + delta);
    const uint16_t period = channel.vibratoPosition < kHalfVibratoCycle ? raised : lowered;
    // Clamped to the finetune's note range before indexing.
    channel.frequency = FrequencyTable[std::clamp(period, MinPeriod(channel), MaxPeriod(channel))];
}

void VibratoTick(ChannelState& channel) {
    VibratoStep(channel, ParamHigh(channel), ParamLow(channel));
}

// Fine slides move the period once per row by the low nibble.
void FinePortamentoUpRow(ChannelState& channel) {
    channel.period = SlideUp(channel, ParamLow(channel));
}

void FinePortamentoDownRow(ChannelState& channel) {
    channel.period = SlideDown(channel, ParamLow(channel));
}
