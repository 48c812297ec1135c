// The two pairs of dispatch tables: by effect number, and for effect E by sub-effect. An empty
// entry does nothing.
#include <array>

#include "music/effect_handlers.h"
#include "music/effects.h"

namespace {

using HandlerTable = std::array<EffectHandler, 16>;

void RowExtended(ChannelState& channel);
void TickExtended(ChannelState& channel);

// Row tick, by effect number.
constexpr HandlerTable RowEffectHandlers = [] {
    HandlerTable table{};
    table[0x0] = ArpeggioRow;        // 0xy arpeggio set-up
    table[0x3] = TonePortamentoRow;  // 3xx tone portamento speed
    table[0x4] = VibratoRow;         // 4xy vibrato parameters
    table[0x9] = SampleOffsetRow;    // 9xx sample offset
    table[0xB] = PositionJumpRow;    // Bxx position jump
    table[0xC] = SetVolumeRow;       // Cxx set volume
    table[0xD] = PatternBreakRow;    // Dxy pattern break
    table[0xE] = RowExtended;        // Exy by x
    table[0xF] = SetSpeedRow;        // Fxx set speed or tempo
    return table;
}();

// Effect ticks, by effect number.
constexpr HandlerTable TickEffectHandlers = [] {
    HandlerTable table{};
    table[0x0] = ArpeggioTick;                   // 0xy arpeggio
    table[0x1] = PortamentoUpTick;               // 1xx portamento up
    table[0x2] = PortamentoDownTick;             // 2xx portamento down
    table[0x3] = TonePortamentoTick;             // 3xx tone portamento
    table[0x4] = VibratoTick;                    // 4xy vibrato
    table[0x5] = VolumeSlideTonePortamentoTick;  // 5xy volume slide, then tone portamento
    table[0x6] = VolumeSlideVibratoTick;         // 6xy volume slide, then vibrato
    table[0xA] = VolumeSlideTick;                // Axy volume slide
    table[0xE] = TickExtended;                   // Exy by x
    return table;
}();

// Row tick of effect E, by sub-effect.
constexpr HandlerTable RowExtendedHandlers = [] {
    HandlerTable table{};
    table[0x1] = FinePortamentoUpRow;    // E1y fine portamento up
    table[0x2] = FinePortamentoDownRow;  // E2y fine portamento down
    table[0xA] = FineVolumeUpRow;        // EAy fine volume up
    table[0xB] = FineVolumeDownRow;      // EBy fine volume down
    return table;
}();

// Effect ticks of effect E, by sub-effect.
constexpr HandlerTable TickExtendedHandlers = [] {
    HandlerTable table{};
    table[0x9] = RetriggerTick;  // E9y retrigger
    table[0xC] = NoteCutTick;    // ECy note cut
    table[0xD] = NoteDelayTick;  // EDy note delay
    return table;
}();

void Dispatch(const HandlerTable& table, uint8_t index, ChannelState& channel) {
    if (const EffectHandler handler = table[index & 0x0F]) handler(channel);
}

void RowExtended(ChannelState& channel) {
    Dispatch(RowExtendedHandlers, ParamHigh(channel), channel);
}
void TickExtended(ChannelState& channel) {
    Dispatch(TickExtendedHandlers, ParamHigh(channel), channel);
}

}  // namespace

void RowEffect(ChannelState& channel) {
    Dispatch(RowEffectHandlers, channel.effect, channel);
}
void TickEffect(ChannelState& channel) {
    Dispatch(TickEffectHandlers, channel.effect, channel);
}
