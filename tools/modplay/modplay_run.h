// The player tool's run, shared by its two programs: tamek2-modplay renders WAV files without SDL,
// and tamek2-modplay-live, which it hands live play to, plays through SDL.
#pragma once
#include <optional>
#include <string>

#include "host/wav_writer.h"
#include "modplay_options.h"
#include "pc/machine.h"
#include "tick_trace.h"

// Plays the started module until the time is up or the run must stop; returns the tool's code.
using ModulePlayer = int (*)(pc::Machine& machine, const ModplayOptions& options, TickTrace& trace);

// Prints "tamek2-modplay: MESSAGE" and gives the tool's failure code.
int Fail(const std::string& message);

// Reads the command line into `options`. A code when the run ends here: a mistake, --help, or a
// module of another format.
std::optional<int> ReadModplayCommand(int argc, const char* const* argv, ModplayOptions& options);

// Starts the machine, the card and the module as the program does, then hands it to `player`.
int PlayModule(const ModplayOptions& options, ModulePlayer player);

int RenderWav(pc::Machine& machine, const ModplayOptions& options, TickTrace& trace);

// A stop signal, or a file that can no longer be written.
bool MustStop(const TickTrace& trace, const host::WavWriter* wav);

// Finishes the files; the return code: a write error, or else a stop signal, or else played.
int Finish(TickTrace& trace, host::WavWriter* wav, double secondsPlayed);
