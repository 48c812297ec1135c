// The web host: the program and the machine compiled to WebAssembly, driven by the page (web/).
//
// The page calls web_run, which runs the program as the other hosts do. At every retrace the host
// hands the frame's time to the page and yields to the browser (Asyncify unwinds the program's
// stack into a buffer and returns to the page); the page resumes it when the wall clock, or in the
// deterministic mode its own loop, is ready for the next frame. While the program waits, the page
// reads the shown frame and queues keys through the other exports. The sound card renders on this
// thread up to the emulated time, as in the headless host, and what it made goes to the page at
// every retrace.
#include <emscripten.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/dom_keymap.h"
#include "host/key_script.h"
#include "host/options.h"
#include "host/picture.h"
#include "host/program_runner.h"
#include "host/web_keys.h"
#include "pc/machine.h"
#include "pc/program_exit.h"

namespace host {
namespace {

// Where the page puts the three files (and a module dropped onto it).
constexpr const char* kDataDirectory = "/issue";
// The key that loads "tamek2.003", the module the page replaces with a dropped one.
constexpr const char* kModuleKey = "f2";

// Returns when the page resumes the program.
EM_JS(void, WaitForPage, (double retrace, double timeNs, double refreshHz), {
    Asyncify.handleSleep(function(resume) { Module.onRetrace(retrace, timeNs / 1e6, refreshHz, resume); });
});

EM_JS(void, HandSoundToPage, (const int16_t* stereo, size_t frames, double rate),
      { Module.onSound(HEAP16.slice(stereo >> 1, (stereo >> 1) + frames * 2), rate); });

EM_JS(void, ReportEnd, (int returnCode, const char* message),
      { Module.onProgramEnd(returnCode, UTF8ToString(message)); });

// The card hands over a few frames at a time, as often as the program polls the VGA; the page gets
// them as one block a frame. (The card's rate changes only when the program sets its voices, which
// it does before time moves.)
class PageSound : public pc::AudioSink {
  public:
    void consume(const int16_t* stereo, size_t frames, double rate) override {
        rate_ = rate;
        samples_.insert(samples_.end(), stereo, stereo + frames * 2);
    }

    void flush() {
        if (!samples_.empty()) HandSoundToPage(samples_.data(), samples_.size() / 2, rate_);
        samples_.clear();
    }

  private:
    std::vector<int16_t> samples_;
    double rate_ = 0;
};

class WebRetraces : public pc::RetraceListener {
  public:
    WebRetraces(pc::Machine& machine, const KeyScript& script, const HostOptions& options, WebKeys& keys,
                PageSound& sound)
        : machine_(machine), script_(script), options_(options), keys_(keys), sound_(sound) {}

    void onRetrace(uint64_t retrace) override {
        for (const uint8_t byte : script_.bytesFor(retrace)) machine_.keyboard.send(byte);
        sound_.flush();
        WaitForPage(static_cast<double>(retrace), static_cast<double>(machine_.now()),
                    machine_.vga.shownFrame().refreshHz);
        if (options_.lastRetrace && retrace >= *options_.lastRetrace) throw pc::ProgramExit{0};
        for (const uint8_t byte : keys_.take()) machine_.keyboard.send(byte);
    }

  private:
    pc::Machine& machine_;
    const KeyScript& script_;
    const HostOptions& options_;
    WebKeys& keys_;
    PageSound& sound_;
};

struct Session {
    explicit Session(const HostOptions& options) : machine(MachineConfigFor(options)) {}

    pc::Machine machine;
    PageSound sound;
    WebKeys keys;
    std::vector<uint32_t> picture;
};

Session* session = nullptr;

// The page's settings, one host option or switch a line, as on a command line.
bool ParsePageOptions(const std::string& lines, HostOptions& options, std::string& error) {
    std::vector<std::string> arguments{"tamek2"};
    std::istringstream input(lines);
    for (std::string line; std::getline(input, line);) {
        if (!line.empty()) arguments.push_back(line);
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    return ParseHostOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

int RunSession(const HostOptions& options, const KeyScript& script, std::string& output) {
    Session current(options);
    current.machine.dos.setEcho(false);
    current.machine.sound.setSink(&current.sound);
    WebRetraces retraces(current.machine, script, options, current.keys, current.sound);
    current.machine.setRetraceListener(&retraces);
    pc::CurrentMachine currentMachine(current.machine);
    session = &current;
    const int returnCode = RunProgram(current.machine);
    session = nullptr;
    current.machine.sound.setSink(nullptr);
    current.sound.flush();
    output = current.machine.dos.output();
    return returnCode;
}

}  // namespace
}  // namespace host

extern "C" {

// Runs the program once; the page hears of its end through Module.onProgramEnd. `options` holds
// one host option or switch a line; `keyScript` is a key script's text, empty for none.
EMSCRIPTEN_KEEPALIVE void web_run(const char* options, const char* keyScript) {
    host::HostOptions hostOptions;
    host::KeyScript script;
    std::string error;
    std::istringstream scriptText(keyScript);
    if (!host::ParsePageOptions(options, hostOptions, error) || !script.parse(scriptText, error)) {
        host::ReportEnd(2, error.c_str());
        return;
    }
    hostOptions.dataDirectory = host::kDataDirectory;
    std::string output;
    const int returnCode = host::RunSession(hostOptions, script, output);
    host::ReportEnd(returnCode, output.c_str());
}

// The frame shown at the retrace the program waits in, one RGBA pixel (4 bytes) each; null when no
// program runs. Valid until the program is resumed.
EMSCRIPTEN_KEEPALIVE const uint32_t* web_picture() {
    if (!host::session) return nullptr;
    host::ConvertToRgba(host::session->machine.vga.shownFrame(), host::session->picture);
    return host::session->picture.data();
}
EMSCRIPTEN_KEEPALIVE int web_picture_width() {
    return host::session ? host::session->machine.vga.shownFrame().width : 0;
}
EMSCRIPTEN_KEEPALIVE int web_picture_height() {
    return host::session ? host::session->machine.vga.shownFrame().height : 0;
}

// A key of the page's keyboard (a KeyboardEvent.code), for the next retrace while the program runs.
// 0 for a key the PC keyboard does not have, which the page leaves to the browser.
EMSCRIPTEN_KEEPALIVE int web_key(const char* code, int pressed) {
    if (!host::session) return host::ScanCodeForDomCode(code).has_value();
    return pressed ? host::session->keys.press(code) : host::session->keys.release(code);
}
EMSCRIPTEN_KEEPALIVE void web_release_keys() {
    if (host::session) host::session->keys.releaseAll();
}
// After the page has replaced the module file: the key that makes the program load it.
EMSCRIPTEN_KEEPALIVE void web_reload_module() {
    if (host::session) host::session->keys.tap(*host::KeyByName(host::kModuleKey));
}

}  // extern "C"
