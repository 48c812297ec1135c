// tamek2-modplay: loads a MOD file with the program's loader and plays it through the same timer
// handler and card model, live through SDL or into a WAV file on the virtual clock.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "host/live_audio.h"
#include "host/run_signals.h"
#include "host/wav_writer.h"
#include "modplay_options.h"
#include "module_format.h"
#include "music/music_control.h"
#include "music/player_state.h"
#include "pc/machine.h"
#include "pc/platform.h"
#include "play_status.h"
#include "shell/shell.h"
#include "shell/switches.h"
#include "song_length.h"
#include "tick_trace.h"

namespace {

constexpr std::chrono::milliseconds kStatusInterval{100};
// A WAV is rendered a tenth of a second at a time; stop requests and write errors are seen between.
constexpr int64_t kRenderBlockNanoseconds = 100'000'000;

int Fail(const std::string& message) {
    std::fprintf(stderr, "tamek2-modplay: %s\n", message.c_str());
    return kToolFailed;
}

// As the program starts its music: card, song, module. False after printing the load's message.
bool LoadAndStart(const ModplayOptions& options, TickTrace& trace) {
    ResetPlayerState();
    ResetSwitches();
    GusPort = options.gusPort;
    pc::DosResizeBlock(pc::DosProgramSegment(), kProgramParagraphs);
    InitCard();
    ResetSong();
    const std::string name = options.module.filename().string();
    if (!LoadModule(name.c_str())) {
        if (const char* message = LoadErrorMessage(PlayerState.errorCode)) pc::DosPrintString(message);
        std::printf("\n");
        return false;
    }
    StartPlayback();
    if (!options.traceFile.empty()) trace.install();
    return true;
}

// A stop signal, or a file that can no longer be written.
bool MustStop(const TickTrace& trace, const host::WavWriter* wav) {
    return host::RunSignals::StopRequested() != 0 || trace.failed() || (wav && wav->failed());
}

// Finishes the files; the return code: a write error, or else a stop signal, or else played.
int Finish(TickTrace& trace, host::WavWriter* wav, double secondsPlayed) {
    int code = kPlayed;
    if (wav && !wav->finish()) code = Fail(wav->error());
    if (trace.isOpen() && !trace.close()) code = Fail(trace.error());
    const int signal = host::RunSignals::StopRequested();
    if (code != kPlayed || signal == 0) return code;
    std::fprintf(stderr, "tamek2-modplay: stopped by %s after %.1f s\n",
                 host::RunSignals::Name(signal).c_str(), secondsPlayed);
    return host::RunSignals::ExitCode(signal);
}

int RenderWav(pc::Machine& machine, const ModplayOptions& options, TickTrace& trace) {
    host::WavWriter wav;
    if (!wav.open(options.wavFile)) return Fail(wav.error());
    machine.sound.setSink(&wav);
    const auto end = static_cast<int64_t>(options.seconds * 1e9);
    while (machine.sound.now() < end && !MustStop(trace, &wav)) {
        machine.sound.runUntil(std::min(machine.sound.now() + kRenderBlockNanoseconds, end));
    }
    StopPlayback();
    machine.sound.setSink(nullptr);
    return Finish(trace, &wav, static_cast<double>(machine.sound.now()) / 1e9);
}

// The status line is rewritten in place every tenth of a second until the time is up.
int PlayLive(pc::Machine& machine, const ModplayOptions& options, TickTrace& trace) {
    const double songSeconds = SongSeconds();
    host::LiveAudio audio;
    if (!audio.open()) return Fail(std::string("no sound device: ") + SDL_GetError());
    audio.start(machine.sound, nullptr);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    const auto end =
        started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
    double elapsed = 0;
    for (Clock::time_point now = started; now < end && !MustStop(trace, nullptr); now = Clock::now()) {
        std::this_thread::sleep_until(std::min(now + kStatusInterval, end));
        elapsed = std::chrono::duration<double>(Clock::now() - started).count();
        std::printf("\r%s", StatusLine(ReadPlayStatus(), elapsed, songSeconds).c_str());
        std::fflush(stdout);
    }
    std::printf("\n");
    audio.close();
    StopPlayback();
    return Finish(trace, nullptr, elapsed);
}

int Play(const ModplayOptions& options) {
    pc::MachineConfig config;
    config.dataDirectory = options.module.has_parent_path() ? options.module.parent_path() : ".";
    config.gusPort = options.gusPort;
    config.soundFollowsForeground = !options.wavFile.empty();
    pc::Machine machine(config);
    pc::CurrentMachine current(machine);
    TickTrace trace;
    if (!options.traceFile.empty() && !trace.open(options.traceFile)) return Fail(trace.error());
    if (!LoadAndStart(options, trace)) return kModuleNotPlayed;
    return options.wavFile.empty() ? PlayLive(machine, options, trace) : RenderWav(machine, options, trace);
}

}  // namespace

int main(int argc, char** argv) {
    ModplayOptions options;
    std::string error;
    if (!ParseModplayOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "tamek2-modplay: %s\n%s", error.c_str(), ModplayUsage().c_str());
        return kToolFailed;
    }
    if (options.help) {
        std::printf("%s", ModplayUsage().c_str());
        return kPlayed;
    }
    if (const char* format = OtherModuleFormat(options.module)) {
        std::fprintf(stderr, "tamek2-modplay: %s is an %s module; this player plays MOD files only\n",
                     options.module.string().c_str(), format);
        return kModuleNotPlayed;
    }
    const host::RunSignals signals;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGINT and SIGTERM are the run's, not SDL's
    if (options.wavFile.empty() && SDL_Init(SDL_INIT_AUDIO) != 0) {
        return Fail(std::string("cannot start SDL: ") + SDL_GetError());
    }
    const int code = Play(options);
    if (options.wavFile.empty()) SDL_Quit();
    return code;
}
