// A machine whose data folder is a fresh temporary folder and whose card ports lead to a FakeCard,
// with the player's globals reset; helpers to write modules, load them and run the timer handler.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "music/fake_card.h"
#include "music/module_builder.h"
#include "music/player_state.h"
#include "pc/machine.h"
#include "support/temp_folder.h"

namespace music_test {

using testing_support::TempFolder;

pc::MachineConfig FakeCardConfig(const std::filesystem::path& data);
// The current machine quiet, the player's globals as at program start, the program's memory shrunk.
void PrepareForThePlayer(pc::Machine& machine);

class PlayerTest : public ::testing::Test {
  public:
    PlayerTest();

    void writeModule(const ModuleBuilder& module, const std::string& name = "song.mod");
    // InitCard, ResetSong and LoadModule, as the program starts its music.
    bool load(const std::string& name = "song.mod");
    // load() and StartPlayback.
    void start(const ModuleBuilder& module);
    // StopPlayback and FreeModule, ready for the next start().
    void stop();
    // One timer interrupt, through vector 8 as the machine would deliver it.
    void interrupt();
    // Interrupts until `ticks` ticks have passed; returns right after the last tick's interrupt.
    void runTicks(int ticks);
    ChannelState& channel(int k);

    TempFolder folder;
    pc::Machine machine;
    pc::CurrentMachine current;
    FakeCard card;
};

}  // namespace music_test
