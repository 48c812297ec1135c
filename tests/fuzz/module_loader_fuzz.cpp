// Any bytes as a module file: loaded by the player's loader, then 2000 ticks of playback through the
// timer handler and the card.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "music/music_control.h"
#include "music/player_state.h"
#include "music/sequencer.h"
#include "pc/machine.h"
#include "pc/platform.h"
#include "shell/switches.h"

namespace {

constexpr int kTicks = 2000;
constexpr int kMostInterruptsPerTick = 84;  // at the slowest tempo, 12 ticks a second
// The program's DOS block is resized to this many paragraphs before the module is loaded.
constexpr uint16_t kProgramParagraphs = 8000;
constexpr char kModuleName[] = "fuzz.mod";

// One temporary folder for the process, made from a mkdtemp pattern and removed with its contents
// when destroyed. Removal errors are ignored, and a failed mkdtemp aborts.
class DataFolder {
  public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tamek2-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

void WriteModule(const std::filesystem::path& folder, const uint8_t* data, size_t size) {
    // Truncates, so each input replaces the previous one under the same name.
    std::ofstream out(folder / kModuleName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void Play() {
    StartPlayback();
    int ticks = 0;
    // A tick is counted each time the sub-tick wraps to 0. The interrupt cap ends the loop even if
    // a module never lets the sub-tick come back to 0.
    for (int interrupts = 0; ticks < kTicks && interrupts < kTicks * kMostInterruptsPerTick; ++interrupts) {
        TimerHandler();
        if (PlayerState.subTick == 0) ++ticks;
    }
    StopPlayback();
    FreeModule();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so every input reuses the one folder.
    static const DataFolder folder;
    WriteModule(folder.path, data, size);
    pc::MachineConfig config;
    config.dataDirectory = folder.path;
    // A fresh machine for each input, made current so that `pc::machine()` in the player reaches
    // it.
    pc::Machine machine(config);
    machine.dos.setEcho(false);
    pc::CurrentMachine current(machine);
    ResetPlayerState();
    ResetSwitches();
    pc::DosResizeBlock(pc::DosProgramSegment(), kProgramParagraphs);
    InitCard();
    ResetSong();
    // Playback runs only when the loader accepts the file.
    if (LoadModule(kModuleName)) Play();
    return 0;
}
