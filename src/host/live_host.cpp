/*
 * Runs the program in an SDL window on the wall clock: at each retrace the listener records and
 * shows the frame, drains SDL events into scan codes for the machine's keyboard, checks for the
 * run's end and sleeps until the frame is due. RunLive sets up SDL, the window and the outputs,
 * then sound if a device opens; without one the machine feeds the WAV output itself. Both the exit
 * guard and the normal end stop sound before finishing the outputs.
 */
#include "host/live_host.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>

#include "host/exit_during_run.h"
#include "host/live_audio.h"
#include "host/live_window.h"
#include "host/program_runner.h"
#include "host/run_outputs.h"
#include "host/run_signals.h"
#include "host/sdl_keymap.h"
#include "pc/program_exit.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLargestLag = std::chrono::milliseconds(100);

// At every retrace: show the frame, take the host's events, and wait until the frame's time.
class LiveRetraces : public pc::RetraceListener {
  public:
    LiveRetraces(pc::Machine& machine, LiveWindow& window, RunOutputs& outputs)
        : machine_(machine), window_(window), outputs_(outputs), start_(Clock::now()) {}

    void onRetrace(uint64_t retrace) override {
        retrace_ = retrace;
        const pc::DisplayImage& frame = machine_.vga.shownFrame();
        outputs_.record(frame, retrace);
        window_.show(frame);
        pumpEvents();
        // The end test follows showing and event handling, so the last frame is displayed and its
        // keys sent before ProgramExit leaves the retrace.
        if (outputs_.runMustEnd(retrace)) throw pc::ProgramExit{0};
        pace();
    }

  private:
    void send(const std::vector<uint8_t>& bytes) {
        outputs_.logKeys(retrace_, bytes);
        for (const uint8_t byte : bytes) machine_.keyboard.send(byte);
    }

    void key(const SDL_KeyboardEvent& event) {
        const bool pressed = event.type == SDL_KEYDOWN;
        // Alt+Enter toggles full screen and is not passed on; its Return is remembered so that the
        // matching key-up is dropped as well, and the machine never sees a release without its
        // press.
        if (pressed && event.keysym.scancode == SDL_SCANCODE_RETURN && (event.keysym.mod & KMOD_ALT)) {
            window_.toggleFullscreen();
            swallowed_.insert(SDL_SCANCODE_RETURN);
            return;
        }
        if (!pressed && swallowed_.erase(event.keysym.scancode)) return;
        if (event.repeat) return;
        const auto code = ScanCodeForSdl(event.keysym.scancode);
        if (!code) return;
        // held_ tracks the keys the machine has seen pressed, so that losing focus can release
        // exactly those.
        if (pressed) {
            held_.insert(event.keysym.scancode);
        } else {
            held_.erase(event.keysym.scancode);
        }
        send(ScanCodeBytes(*code, pressed));
    }

    void releaseAll() {
        // Only scancodes that mapped to a scan code are ever put into held_, so the dereference
        // always has a value.
        for (const SDL_Scancode scancode : held_) send(ScanCodeBytes(*ScanCodeForSdl(scancode), false));
        held_.clear();
    }

    void windowEvent(const SDL_WindowEvent& event) {
        // Losing focus releases every held key, since their key-ups would go to another window and
        // the keys would stay down in the machine.
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
        if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            window_.invalidate();
        }
    }

    void pumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) throw pc::ProgramExit{0};
            if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) key(event.key);
            if (event.type == SDL_WINDOWEVENT) windowEvent(event.window);
        }
    }

    // The emulated display's time is the wall clock's; after a stall (a long load) it starts afresh
    // instead of hurrying to catch up.
    void pace() {
        const auto due = start_ + std::chrono::nanoseconds(machine_.now());
        const auto now = Clock::now();
        // If the frame was due 250 ms ago, start_ moves 250 ms later, so this frame counts as due
        // now and later frames are timed from it; a lag of 50 ms is kept and made up by not
        // sleeping.
        if (now - due > kLargestLag) {
            start_ += now - due;
        } else if (due > now) {
            std::this_thread::sleep_until(due);
        }
    }

    pc::Machine& machine_;
    LiveWindow& window_;
    RunOutputs& outputs_;
    uint64_t retrace_ = 0;
    Clock::time_point start_;
    std::set<SDL_Scancode> held_;
    std::set<SDL_Scancode> swallowed_;
};

// SDL's own signal handlers are left out: SIGINT and SIGTERM are the run's. Sound starts
// separately, so that a machine without it still gets the window.
class SdlSession {
  public:
    SdlSession() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ok_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    ~SdlSession() { SDL_Quit(); }
    bool ok() const { return ok_; }
    bool startAudio() { return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; }

  private:
    bool ok_ = false;
};

// Without a display SDL falls back to a video driver that shows nothing; only one asked for by name
// (SDL_VIDEODRIVER) is taken. Empty when there is a display.
std::string NoDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER is taken as chosen even when it is offscreen or dummy.
    if (std::getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return "";
    return "no display to open a window on (SDL chose its " + driver +
           " driver); run with --headless, or under xvfb-run";
}

}  // namespace

int RunLive(const HostOptions& options) {
    const RunSignals signals;
    SdlSession sdl;
    if (!sdl.ok()) return Fail(std::string("cannot start SDL: ") + SDL_GetError());
    if (const std::string problem = NoDisplay(); !problem.empty()) return Fail(problem);
    std::string error;
    LiveWindow window;
    if (!window.open(options.scale, options.fullscreen, error)) return Fail(error);
    RunOutputs outputs(options);
    if (!outputs.open(error)) return Fail(error);

    LiveAudio audio;
    // Either SDL's audio failing to start or no device opening gives a silent run; SDL_GetError
    // then names the last failure.
    const bool haveAudio = sdl.startAudio() && audio.open();
    if (!haveAudio) std::fprintf(stderr, "tamek2: no sound device (%s); playing silently\n", SDL_GetError());

    pc::MachineConfig config = MachineConfigFor(options);
    config.soundFollowsForeground = !haveAudio;
    pc::Machine machine(config);
    // With no device the machine writes to the WAV output itself; with one, LiveAudio passes the
    // frames it pulls on to the WAV output as its tee.
    if (!haveAudio) machine.sound.setSink(outputs.wav());
    LiveRetraces retraces(machine, window, outputs);
    machine.setRetraceListener(&retraces);
    const auto stopSound = [&] {
        audio.close();
        machine.sound.setSink(nullptr);
    };
    // Covers an exit() from a library mid-run: sound stops first, so the audio callback no longer
    // drives the machine while the outputs are finished with the host's failure code.
    const ExitDuringRun exitDuringRun([&] {
        stopSound();
        outputs.finish(kHostFailed);
    });

    pc::CurrentMachine current(machine);
    if (haveAudio) audio.start(machine.sound, outputs.wav());
    const int returnCode = RunProgram(machine);
    // Sound stops before the outputs are finished, so no frames reach the WAV output after it is
    // closed.
    stopSound();
    return outputs.finish(returnCode);
}

}  // namespace host
