/*
 * Runs the program with no window: at each retrace the frame is recorded, the script's bytes for
 * that retrace are sent to the keyboard, and the run is ended by ProgramExit once the outputs
 * report the last frame. The key script and the output files are checked before the machine is
 * built, so a bad script or file fails with the host's code without starting the program.
 */
#include "host/headless_host.h"

#include "host/key_script.h"
#include "host/program_runner.h"
#include "host/run_outputs.h"
#include "host/run_signals.h"
#include "pc/program_exit.h"

namespace host {
namespace {

class HeadlessRetraces : public pc::RetraceListener {
  public:
    HeadlessRetraces(pc::Machine& machine, const KeyScript& keys, RunOutputs& outputs)
        : machine_(machine), keys_(keys), outputs_(outputs) {}

    void onRetrace(uint64_t retrace) override {
        // The frame is recorded before this retrace's keys are sent, and the end test comes last,
        // so the final retrace still has its frame recorded and its keys sent.
        outputs_.record(machine_.vga.shownFrame(), retrace);
        for (const uint8_t byte : keys_.bytesFor(retrace)) machine_.keyboard.send(byte);
        if (outputs_.runMustEnd(retrace)) throw pc::ProgramExit{0};
    }

  private:
    pc::Machine& machine_;
    const KeyScript& keys_;
    RunOutputs& outputs_;
};

}  // namespace

int RunHeadless(const HostOptions& options) {
    KeyScript keys;
    std::string error;
    if (!options.keyScript.empty() && !keys.load(options.keyScript, error)) return Fail(error);
    const RunSignals signals;
    RunOutputs outputs(options);
    if (!outputs.open(error)) return Fail(error);

    pc::Machine machine(MachineConfigFor(options));
    machine.sound.setSink(outputs.wav());
    HeadlessRetraces retraces(machine, keys, outputs);
    machine.setRetraceListener(&retraces);

    pc::CurrentMachine current(machine);
    const int returnCode = RunProgram(machine);
    machine.sound.setSink(nullptr);
    return outputs.finish(returnCode);
}

}  // namespace host
