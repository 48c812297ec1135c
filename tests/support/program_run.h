// Runs the whole program headless on a machine of its own: scan codes delivered at chosen retraces,
// a look at the machine at every retrace, and an optional last retrace.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/program_runner.h"
#include "host/scan_codes.h"
#include "pc/machine.h"
#include "pc/program_exit.h"

namespace testing_support {

struct ProgramRun {
    pc::MachineConfig config;
    std::map<uint64_t, std::vector<uint8_t>> keys;  // scan-code bytes by retrace
    std::function<void(pc::Machine&)> beforeRun;    // a first look at the machine, before the program starts
    std::function<void(pc::Machine&, uint64_t retrace)> onRetrace;
    uint64_t lastRetrace = 0;  // 0: until the program ends
    uint64_t retraces = 0;     // after run(): how many retraces it saw
    std::string output;        // after run(): what it printed

    // The key is pressed at `down` and released at `up` (0: kept down).
    void press(const char* key, uint64_t down, uint64_t up = 0) {
        const host::ScanCode code = *host::KeyByName(key);
        append(down, host::ScanCodeBytes(code, true));
        if (up) append(up, host::ScanCodeBytes(code, false));
    }

    int run() {
        pc::Machine machine(config);
        machine.dos.setEcho(false);
        Listener listener(*this, machine);
        machine.setRetraceListener(&listener);
        pc::CurrentMachine current(machine);
        if (beforeRun) beforeRun(machine);
        const int code = host::RunProgram(machine);
        output = machine.dos.output();
        retraces = machine.retraces();
        if (afterRun) afterRun(machine);
        return code;
    }

    std::function<void(pc::Machine&)> afterRun;  // a last look before the machine goes

  private:
    void append(uint64_t retrace, const std::vector<uint8_t>& bytes) {
        std::vector<uint8_t>& at = keys[retrace];
        at.insert(at.end(), bytes.begin(), bytes.end());
    }

    class Listener : public pc::RetraceListener {
      public:
        Listener(ProgramRun& run, pc::Machine& machine) : run_(run), machine_(machine) {}
        void onRetrace(uint64_t retrace) override {
            if (run_.onRetrace) run_.onRetrace(machine_, retrace);
            if (const auto it = run_.keys.find(retrace); it != run_.keys.end()) {
                for (const uint8_t byte : it->second) machine_.keyboard.send(byte);
            }
            if (run_.lastRetrace && retrace >= run_.lastRetrace) throw pc::ProgramExit{0};
        }

      private:
        ProgramRun& run_;
        pc::Machine& machine_;
    };
};

}  // namespace testing_support
