// The row tick and the effect ticks: reading a pattern row into the channel records and running the
// effects of the row.
#include <algorithm>

#include "music/card_tables.h"
#include "music/effects.h"
#include "music/note_tables.h"
#include "music/player_state.h"
#include "music/sequencer.h"
#include "pc/gf1/gf1_registers.h"

namespace gf1 = pc::gf1;

namespace {

constexpr uint8_t kOrderEntries = 128;
constexpr uint8_t kLastRestartPosition = 119;
constexpr uint8_t kSampleSlots = 31;
constexpr uint16_t kLoopingLength = 2;  // loops longer than this play again and again
// Voice control values for ChannelState::voiceMode: play to the end and stop, or loop.
constexpr uint16_t kVoicePlayOnce = 0x00;
constexpr uint16_t kVoiceLoop = gf1::kLoop;
constexpr uint8_t kTonePortamento = 0x3;
constexpr uint8_t kTonePortamentoVolumeSlide = 0x5;
constexpr uint8_t kFirstRefreshingEffect = 0x7;
constexpr uint8_t kExtendedEffect = 0xE;
constexpr uint8_t kNoteCut = 0xC;
constexpr uint8_t kNoteDelay = 0xD;

struct Cell {
    uint8_t sample;
    uint16_t period;
    uint8_t effect;
    uint8_t param;
};

Cell DecodeCell(const uint8_t* bytes) {
    return {static_cast<uint8_t>((bytes[0] & 0xF0) | bytes[2] >> 4),
            static_cast<uint16_t>((bytes[0] & 0x0F) << 8 | bytes[1]), static_cast<uint8_t>(bytes[2] & 0x0F),
            bytes[3]};
}

// After the last order entry the song goes on at the restart entry (or the first one).
void EnterNextPattern() {
    PlayerRecord& player = PlayerState;
    const uint8_t songLength = std::min(player.songLength, kOrderEntries);
    if (static_cast<uint8_t>(player.orderPosition) >= songLength) {
        player.orderPosition = player.restartPosition <= kLastRestartPosition ? player.restartPosition : 0;
    }
    const uint32_t rowBytes = player.channelCount * kCellBytes;
    const uint8_t pattern = player.orderList[static_cast<uint8_t>(player.orderPosition)];
    player.rowPointer = pattern * kRowsPerPattern * rowBytes + player.breakRow * rowBytes;
    player.row = player.breakRow;
    player.breakRow = 0;
    ++player.orderPosition;
}

void LoadSample(ChannelState& channel, uint8_t sample) {
    const int i = sample - 1;
    channel.previousSample = channel.sampleNumber;
    channel.sampleNumber = sample;
    channel.volume = std::min<uint16_t>(SampleTable.volume[i], kLoudestVolume);
    channel.trigger = kSampleNamed;
    channel.sampleAddress = SampleTable.dramAddress[i];
    channel.finetune = SampleTable.finetune[i] & 0x0F;
    channel.loopStart = SampleTable.loopStart[i];
    channel.loopLength = SampleTable.loopLength[i];
    channel.voiceMode = kVoicePlayOnce;
    channel.endOffset = SampleTable.length[i];
    if (channel.loopLength > kLoopingLength) {
        channel.voiceMode = kVoiceLoop;
        const auto loopEnd = static_cast<uint16_t>(channel.loopStart + channel.loopLength);
        if (loopEnd <= channel.endOffset) channel.endOffset = loopEnd;
    }
}

// A note restarts the voice, except under a tone portamento (it becomes the slide's target) and a
// note delay (the delay restarts it).
void StartNote(ChannelState& channel, const Cell& cell) {
    channel.notePeriod = PeriodTable[channel.finetune][NoteOfPeriod(cell.period)];
    if (cell.effect == kTonePortamento || cell.effect == kTonePortamentoVolumeSlide) return;
    if (cell.effect == kExtendedEffect && cell.param >> 4 == kNoteDelay) {
        channel.trigger = 0;
        return;
    }
    channel.trigger = kRestartVoice;
    channel.vibratoPosition = 0;
    channel.period = channel.notePeriod;
    channel.frequency = FrequencyTable[channel.period];
}

// Effects from 7 up, except note cut and note delay, end a vibrato or arpeggio detune.
bool RefreshesFrequency(const Cell& cell) {
    if (cell.effect < kFirstRefreshingEffect) return false;
    const uint8_t sub = cell.param >> 4;
    return !(cell.effect == kExtendedEffect && (sub == kNoteCut || sub == kNoteDelay));
}

void ReadCell(ChannelState& channel, const Cell& cell) {
    channel.previousVolume = channel.volume;
    if (cell.sample != 0 && cell.sample <= kSampleSlots) LoadSample(channel, cell.sample);
    if (cell.period != 0) StartNote(channel, cell);
    channel.arpeggioStep = 0;
    channel.effect = cell.effect;
    channel.effectParam = cell.param;
    if (RefreshesFrequency(cell)) channel.frequency = FrequencyTable[channel.period];
    RowEffect(channel);
    channel.rowTick = 0;
}

}  // namespace

void RowTick() {
    PlayerRecord& player = PlayerState;
    player.tickCountdown = player.speed;
    if (player.row >= kRowsPerPattern) EnterNextPattern();
    const uint8_t* cells = player.patternData + player.rowPointer;
    for (uint16_t k = 0; k < player.channelCount; ++k)
        ReadCell(player.channels[k], DecodeCell(cells + k * kCellBytes));
    ++player.row;
    player.rowPointer += player.channelCount * kCellBytes;
}

void EffectTick() {
    for (uint16_t k = 0; k < PlayerState.channelCount; ++k) {
        ChannelState& channel = PlayerState.channels[k];
        channel.previousVolume = channel.volume;
        ++channel.rowTick;
        channel.arpeggioStep = (channel.arpeggioStep + 1) % 3;
        if (channel.effect != 0 || channel.effectParam != 0) TickEffect(channel);
    }
}
