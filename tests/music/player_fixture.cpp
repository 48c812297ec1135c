/*
 * Test fixture plumbing for the player: a machine configured with the card elsewhere, so a
 * FakeCard can answer the player's ports. The player's, switch and keyboard globals are reset
 * before each test, and timer interrupts are driven by hand.
 */
#include "music/player_fixture.h"

#include "input/keyboard.h"
#include "music/music_control.h"
#include "music/player_state.h"
#include "pc/platform.h"
#include "shell/switches.h"

namespace music_test {

// The real card sits at 260h, out of the way; the player writes to 220h, where the fake listens.
pc::MachineConfig FakeCardConfig(const std::filesystem::path& data) {
    pc::MachineConfig config;
    config.dataDirectory = data;
    config.gusPort = 0x260;
    return config;
}

void PrepareForThePlayer(pc::Machine& machine) {
    machine.dos.setEcho(false);
    ResetPlayerState();
    ResetSwitches();
    ResetKeyboardState();
    constexpr uint16_t kProgramParagraphs = 8000;
    // 8000 paragraphs are 128,000 bytes.
    pc::DosResizeBlock(pc::DosProgramSegment(), kProgramParagraphs);
}

// `folder` is declared before `machine`, so its path already exists when the machine is built.
PlayerTest::PlayerTest() : machine(FakeCardConfig(folder.path())), current(machine) {
    machine.ports.attach(FakeCard::kBase, FakeCard::kBase + 0x0F, &card);
    machine.ports.attach(FakeCard::kBase + 0x100, FakeCard::kBase + 0x10F, &card);
    PrepareForThePlayer(machine);
}

void PlayerTest::writeModule(const ModuleBuilder& module, const std::string& name) {
    folder.write(name, module.bytes());
}

bool PlayerTest::load(const std::string& name) {
    InitCard();
    ResetSong();
    return LoadModule(name.c_str());
}

void PlayerTest::start(const ModuleBuilder& module) {
    writeModule(module);
    // On failure ASSERT_TRUE leaves only start(), so StartPlayback is skipped and the test carries
    // on.
    ASSERT_TRUE(load());
    StartPlayback();
}

void PlayerTest::stop() {
    StopPlayback();
    FreeModule();
}

void PlayerTest::interrupt() {
    machine.cpu.vector(8)();
}

void PlayerTest::runTicks(int ticks) {
    for (int done = 0; done < ticks;) {
        interrupt();
        // A tick counts only when subTick returns to 0, so each tick takes several interrupts;
        // zero or fewer ticks sends none.
        if (PlayerState.subTick == 0) ++done;
    }
}

ChannelState& PlayerTest::channel(int k) {
    return PlayerState.channels[k];
}

}  // namespace music_test
