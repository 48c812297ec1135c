// The two pairs of dispatch tables: by effect number, and for effect E by sub-effect. An empty
// entry does nothing.
#include <array>

#include "music/effect_handlers.h"
#include "music/effects.h"

namespace {

using HandlerTable = std::array<EffectHandler, 16>;

void RowExtended(ChannelState& channel);
void TickExtended(ChannelState& channel);

const HandlerTable RowEffectHandlers{
    ArpeggioRow,  nullptr,         nullptr,     TonePortamentoRow, VibratoRow, nullptr,
    nullptr,      nullptr,         nullptr,     SampleOffsetRow,   nullptr,    PositionJumpRow,
    SetVolumeRow, PatternBreakRow, RowExtended, SetSpeedRow,
};

const HandlerTable TickEffectHandlers{
    ArpeggioTick,
    PortamentoUpTick,
    PortamentoDownTick,
    TonePortamentoTick,
    VibratoTick,
    VolumeSlideTonePortamentoTick,
    VolumeSlideVibratoTick,
    nullptr,
    nullptr,
    nullptr,
    VolumeSlideTick,
    nullptr,
    nullptr,
    nullptr,
    TickExtended,
    nullptr,
};

const HandlerTable RowExtendedHandlers{
    nullptr, FinePortamentoUpRow, FinePortamentoDownRow, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, FineVolumeUpRow,     FineVolumeDownRow,     nullptr, nullptr, nullptr, nullptr,
};

const HandlerTable TickExtendedHandlers{
    nullptr, nullptr,       nullptr, nullptr, nullptr,     nullptr,       nullptr, nullptr,
    nullptr, RetriggerTick, nullptr, nullptr, NoteCutTick, NoteDelayTick, nullptr, nullptr,
};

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
