// The instruments a song source can name, each synthesizing one sample from its settings.
#pragma once
#include <map>
#include <string>

#include "settings.h"
#include "waveform.h"

namespace modcompose {

using Instrument = Waveform (*)(Settings&);

// Pitched instruments, tuned so that the tracker note C-2 sounds their `pitch` (or `notes`).
Waveform Bass(Settings& settings);
Waveform Lead(Settings& settings);
Waveform Pluck(Settings& settings);
Waveform Pad(Settings& settings);

// Drums, rendered for the rate of the tracker note `at` they are meant to be played with.
Waveform Kick(Settings& settings);
Waveform Snare(Settings& settings);
Waveform Clap(Settings& settings);
Waveform Hat(Settings& settings);
Waveform Crash(Settings& settings);
Waveform Riser(Settings& settings);

inline const std::map<std::string, Instrument> kInstruments = {
    {"bass", Bass},   {"lead", Lead}, {"pluck", Pluck}, {"pad", Pad},     {"kick", Kick},
    {"snare", Snare}, {"clap", Clap}, {"hat", Hat},     {"crash", Crash}, {"riser", Riser}};

}  // namespace modcompose
