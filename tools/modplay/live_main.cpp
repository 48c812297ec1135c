// tamek2-modplay-live: tamek2-modplay's live play, through SDL, with a status line. Started by
// tamek2-modplay with its own command line; given --wav it renders the file as that does.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "host/live_audio.h"
#include "host/run_signals.h"
#include "modplay_run.h"
#include "music/music_control.h"
#include "play_status.h"
#include "song_length.h"

namespace {

constexpr std::chrono::milliseconds kStatusInterval{100};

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

}  // namespace

int main(int argc, char** argv) {
    ModplayOptions options;
    if (const std::optional<int> code = ReadModplayCommand(argc, argv, options)) return *code;
    const host::RunSignals signals;
    if (!options.wavFile.empty()) return PlayModule(options, RenderWav);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGINT and SIGTERM are the run's, not SDL's
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return Fail(std::string("cannot start SDL: ") + SDL_GetError());
    const int code = PlayModule(options, PlayLive);
    SDL_Quit();
    return code;
}
