// tamek2-modplay: loads a MOD file with the program's loader and plays it through the same timer
// handler and card model into a WAV file on the virtual clock. Live play needs SDL, whose start-up
// would cost a WAV render a tenth of its time, so it is handed to tamek2-modplay-live beside this
// program, with the same command line.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/run_signals.h"
#include "modplay_run.h"

namespace {

int PlayLiveBesideThis(char** argv) {
    std::error_code ignored;
    const std::filesystem::path live =
        std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "tamek2-modplay-live";
    execv(live.c_str(), argv);
    return Fail("cannot start " + live.string() + " for live play: " + std::strerror(errno));
}

}  // namespace

int main(int argc, char** argv) {
    ModplayOptions options;
    if (const std::optional<int> code = ReadModplayCommand(argc, argv, options)) return *code;
    if (options.wavFile.empty()) return PlayLiveBesideThis(argv);
    const host::RunSignals signals;
    return PlayModule(options, RenderWav);
}
