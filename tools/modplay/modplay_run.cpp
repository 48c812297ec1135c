/*
 * Runs the player tool from the command line to the exit code. ReadModplayCommand fills the
 * options or ends the run early with a code. PlayModule builds the machine, opens the trace, then
 * loads and starts the module the way the program does, and hands the machine to a ModulePlayer
 * such as RenderWav. RenderWav advances the machine's sound clock into a WAV sink in blocks and
 * checks MustStop between them. Finish then closes the files and chooses the exit code.
 */
#include "modplay_run.h"

#include <algorithm>
#include <cstdio>

#include "host/run_signals.h"
#include "module_format.h"
#include "music/music_control.h"
#include "music/player_state.h"
#include "pc/platform.h"
#include "shell/shell.h"
#include "shell/switches.h"

namespace {

// A WAV is rendered a tenth of a second at a time; stop requests and write errors are seen between.
constexpr int64_t kRenderBlockNanoseconds = 100'000'000;

// As the program starts its music: card, song, module. False after printing the load's message.
bool LoadAndStart(const ModplayOptions& options, TickTrace& trace) {
    ResetPlayerState();
    ResetSwitches();
    GusPort = options.gusPort;
    pc::DosResizeBlock(pc::DosProgramSegment(), kProgramParagraphs);
    InitCard();
    ResetSong();
    const std::string name = options.module.filename().string();
    // When the load fails, the player's error code chooses the message; a code with no message
    // still prints the newline.
    if (!LoadModule(name.c_str())) {
        if (const char* message = LoadErrorMessage(PlayerState.errorCode)) pc::DosPrintString(message);
        std::printf("\n");
        return false;
    }
    StartPlayback();
    // The trace is installed only now, after StartPlayback, because TickTrace::install needs the
    // player's timer handler in place already.
    if (!options.traceFile.empty()) trace.install();
    return true;
}

}  // namespace

int Fail(const std::string& message) {
    std::fprintf(stderr, "tamek2-modplay: %s\n", message.c_str());
    return kToolFailed;
}

std::optional<int> ReadModplayCommand(int argc, const char* const* argv, ModplayOptions& options) {
    std::string error;
    if (!ParseModplayOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "tamek2-modplay: %s\n%s", error.c_str(), ModplayUsage().c_str());
        return kToolFailed;
    }
    if (options.help) {
        std::printf("%s", ModplayUsage().c_str());
        return kPlayed;
    }
    // Only XM, S3M and IT headers are turned away here; any other file goes on to the loader,
    // which reports unreadable files itself.
    if (const char* format = OtherModuleFormat(options.module)) {
        std::fprintf(stderr, "tamek2-modplay: %s is an %s module; this player plays MOD files only\n",
                     options.module.string().c_str(), format);
        return kModuleNotPlayed;
    }
    // No code means the run is not over and the caller carries on with the filled-in options.
    return std::nullopt;
}

int PlayModule(const ModplayOptions& options, ModulePlayer player) {
    pc::MachineConfig config;
    // The module's directory becomes the data directory; a bare file name falls back to the
    // current directory.
    config.dataDirectory = options.module.has_parent_path() ? options.module.parent_path() : ".";
    config.gusPort = options.gusPort;
    config.soundFollowsForeground = !options.wavFile.empty();
    pc::Machine machine(config);
    pc::CurrentMachine current(machine);
    TickTrace trace;
    // The trace file is opened before the module loads, so an unwritable path fails with the
    // tool's failure code before anything plays.
    if (!options.traceFile.empty() && !trace.open(options.traceFile)) return Fail(trace.error());
    if (!LoadAndStart(options, trace)) return kModuleNotPlayed;
    return player(machine, options, trace);
}

int RenderWav(pc::Machine& machine, const ModplayOptions& options, TickTrace& trace) {
    host::WavWriter wav;
    if (!wav.open(options.wavFile)) return Fail(wav.error());
    machine.sound.setSink(&wav);
    // Seconds become nanoseconds of sound-clock time: 2.5 s gives an end of 2'500'000'000.
    const auto end = static_cast<int64_t>(options.seconds * 1e9);
    while (machine.sound.now() < end && !MustStop(trace, &wav)) {
        // Each block runs at most 100 ms and never past end: with now at 2'450'000'000 and end at
        // 2'500'000'000, the last block is 50 ms.
        machine.sound.runUntil(std::min(machine.sound.now() + kRenderBlockNanoseconds, end));
    }
    StopPlayback();
    // Detached before wav goes out of scope, so the machine keeps no pointer to the local writer.
    machine.sound.setSink(nullptr);
    // The time played is the sound clock in seconds, which is short of options.seconds when the
    // loop stopped early.
    return Finish(trace, &wav, static_cast<double>(machine.sound.now()) / 1e9);
}

bool MustStop(const TickTrace& trace, const host::WavWriter* wav) {
    return host::RunSignals::StopRequested() != 0 || trace.failed() || (wav && wav->failed());
}

int Finish(TickTrace& trace, host::WavWriter* wav, double secondsPlayed) {
    int code = kPlayed;
    // Both files are finished even when the WAV fails, and each failure prints its own message.
    if (wav && !wav->finish()) code = Fail(wav->error());
    if (trace.isOpen() && !trace.close()) code = Fail(trace.error());
    const int signal = host::RunSignals::StopRequested();
    // A write failure outranks a stop signal, and with neither the code stays kPlayed.
    if (code != kPlayed || signal == 0) return code;
    std::fprintf(stderr, "tamek2-modplay: stopped by %s after %.1f s\n",
                 host::RunSignals::Name(signal).c_str(), secondsPlayed);
    // A stop by signal ends with that signal's own exit code, not kPlayed.
    return host::RunSignals::ExitCode(signal);
}
