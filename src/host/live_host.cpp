#include "host/live_host.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <thread>

#include "host/key_script.h"
#include "host/live_audio.h"
#include "host/live_window.h"
#include "host/program_runner.h"
#include "host/retrace_recorder.h"
#include "host/sdl_keymap.h"
#include "host/wav_writer.h"
#include "pc/program_exit.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLargestLag = std::chrono::milliseconds(100);

// At every retrace: show the frame, take the host's events, and wait until the frame's time.
class LiveRetraces : public pc::RetraceListener {
  public:
    LiveRetraces(pc::Machine& machine, LiveWindow& window, RetraceRecorder& recorder, std::FILE* keyLog)
        : machine_(machine), window_(window), recorder_(recorder), keyLog_(keyLog), start_(Clock::now()) {}

    void onRetrace(uint64_t retrace) override {
        retrace_ = retrace;
        const pc::DisplayImage& frame = machine_.vga.shownFrame();
        recorder_.record(frame, retrace);
        window_.show(frame);
        pumpEvents();
        if (recorder_.isLastRetrace(retrace)) throw pc::ProgramExit{0};
        pace();
    }

  private:
    void send(const std::vector<uint8_t>& bytes) {
        if (keyLog_) std::fputs(RawKeyLine(retrace_, bytes).c_str(), keyLog_);
        for (const uint8_t byte : bytes) machine_.keyboard.send(byte);
    }

    void key(const SDL_KeyboardEvent& event) {
        const bool pressed = event.type == SDL_KEYDOWN;
        if (pressed && event.keysym.scancode == SDL_SCANCODE_RETURN && (event.keysym.mod & KMOD_ALT)) {
            window_.toggleFullscreen();
            swallowed_.insert(SDL_SCANCODE_RETURN);
            return;
        }
        if (!pressed && swallowed_.erase(event.keysym.scancode)) return;
        if (event.repeat) return;
        const auto code = ScanCodeForSdl(event.keysym.scancode);
        if (!code) return;
        if (pressed) {
            held_.insert(event.keysym.scancode);
        } else {
            held_.erase(event.keysym.scancode);
        }
        send(ScanCodeBytes(*code, pressed));
    }

    void releaseAll() {
        for (const SDL_Scancode scancode : held_) send(ScanCodeBytes(*ScanCodeForSdl(scancode), false));
        held_.clear();
    }

    void windowEvent(const SDL_WindowEvent& event) {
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
        if (now - due > kLargestLag) {
            start_ += now - due;
        } else if (due > now) {
            std::this_thread::sleep_until(due);
        }
    }

    pc::Machine& machine_;
    LiveWindow& window_;
    RetraceRecorder& recorder_;
    std::FILE* keyLog_;
    uint64_t retrace_ = 0;
    Clock::time_point start_;
    std::set<SDL_Scancode> held_;
    std::set<SDL_Scancode> swallowed_;
};

class KeyLog {
  public:
    bool open(const std::filesystem::path& file) {
        file_ = file.empty() ? nullptr : std::fopen(file.c_str(), "w");
        return file.empty() || file_;
    }
    ~KeyLog() {
        if (file_) std::fclose(file_);
    }
    std::FILE* file() const { return file_; }

  private:
    std::FILE* file_ = nullptr;
};

class SdlSession {
  public:
    SdlSession() : ok_(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) == 0) {}
    ~SdlSession() { SDL_Quit(); }
    bool ok() const { return ok_; }

  private:
    bool ok_;
};

}  // namespace

int RunLive(const HostOptions& options) {
    SdlSession sdl;
    if (!sdl.ok()) return Fail(std::string("cannot start SDL: ") + SDL_GetError());
    std::string error;
    LiveWindow window;
    if (!window.open(options.scale, options.fullscreen, error)) return Fail(error);
    RetraceRecorder recorder(options);
    if (!recorder.open(error)) return Fail(error);
    WavWriter wav;
    if (!options.wavFile.empty() && !wav.open(options.wavFile))
        return Fail("cannot write " + options.wavFile.string());
    KeyLog keyLog;
    if (!keyLog.open(options.recordKeys)) return Fail("cannot write " + options.recordKeys.string());

    LiveAudio audio;
    const bool haveAudio = audio.open();
    if (!haveAudio) std::fprintf(stderr, "tamek2: no sound device (%s); playing silently\n", SDL_GetError());

    pc::MachineConfig config = MachineConfigFor(options);
    config.soundFollowsForeground = !haveAudio;
    pc::Machine machine(config);
    if (!haveAudio && !options.wavFile.empty()) machine.sound.setSink(&wav);
    LiveRetraces retraces(machine, window, recorder, keyLog.file());
    machine.setRetraceListener(&retraces);

    pc::CurrentMachine current(machine);
    if (haveAudio) audio.start(machine.sound, options.wavFile.empty() ? nullptr : &wav);
    const int returnCode = RunProgram(machine);
    audio.close();
    machine.sound.setSink(nullptr);
    if (!options.wavFile.empty() && !wav.finish()) return Fail("cannot write " + options.wavFile.string());
    if (!recorder.problems().empty()) return Fail(recorder.problems());
    return returnCode;
}

}  // namespace host
