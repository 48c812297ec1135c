#include "host/headless_host.h"

#include "host/key_script.h"
#include "host/program_runner.h"
#include "host/retrace_recorder.h"
#include "host/wav_writer.h"
#include "pc/program_exit.h"

namespace host {
namespace {

class HeadlessRetraces : public pc::RetraceListener {
  public:
    HeadlessRetraces(pc::Machine& machine, const KeyScript& keys, RetraceRecorder& recorder)
        : machine_(machine), keys_(keys), recorder_(recorder) {}

    void onRetrace(uint64_t retrace) override {
        recorder_.record(machine_.vga.shownFrame(), retrace);
        for (const uint8_t byte : keys_.bytesFor(retrace)) machine_.keyboard.send(byte);
        if (recorder_.isLastRetrace(retrace)) throw pc::ProgramExit{0};
    }

  private:
    pc::Machine& machine_;
    const KeyScript& keys_;
    RetraceRecorder& recorder_;
};

}  // namespace

int RunHeadless(const HostOptions& options) {
    KeyScript keys;
    std::string error;
    if (!options.keyScript.empty() && !keys.load(options.keyScript, error)) return Fail(error);
    RetraceRecorder recorder(options);
    if (!recorder.open(error)) return Fail(error);

    pc::Machine machine(MachineConfigFor(options));
    WavWriter wav;
    if (!options.wavFile.empty()) {
        if (!wav.open(options.wavFile)) return Fail("cannot write " + options.wavFile.string());
        machine.sound.setSink(&wav);
    }
    HeadlessRetraces retraces(machine, keys, recorder);
    machine.setRetraceListener(&retraces);

    pc::CurrentMachine current(machine);
    const int returnCode = RunProgram(machine);
    machine.sound.setSink(nullptr);
    if (!options.wavFile.empty() && !wav.finish()) return Fail("cannot write " + options.wavFile.string());
    if (!recorder.problems().empty()) return Fail(recorder.problems());
    return returnCode;
}

}  // namespace host
