/*
 * Runs the player on the machine's card model. The machine is built with the fixture's temporary
 * folder as its data directory, prepared for the player, and its rendered sound goes to an
 * OutputRecorder until the fixture ends. start and switchTo call the player's own entry points,
 * then put a counting handler on timer vector 8. runTicks then moves the sound clock in 0.1 ms
 * steps until the count reaches its target, and on for 6 ms more. voice and cardMemory read back
 * through the card's ports at 0x220, first writing a register or address and then reading the
 * data.
 */
#include "music/sounding_player.h"

#include <algorithm>
#include <cstdlib>

#include "music/music_control.h"
#include "music/player_state.h"
#include "music/sequencer.h"
#include "pc/platform.h"

namespace music_test {
namespace {

constexpr uint16_t kCard = 0x220;
constexpr int64_t kStep = 100'000;               // 0.1 ms of sound at a time
constexpr int64_t kPastVoiceUpdate = 6'000'000;  // the update comes 5 interrupts after the tick

pc::MachineConfig CardConfig(const std::filesystem::path& data) {
    pc::MachineConfig config;
    config.dataDirectory = data;
    return config;
}

}  // namespace

void OutputRecorder::consume(const int16_t* stereo, size_t frames, double rate) {
    // The samples arrive interleaved, two values per frame. Each call overwrites the rate, so the
    // last one stands.
    samples_.insert(samples_.end(), stereo, stereo + 2 * frames);
    rate_ = rate;
}

int OutputRecorder::peak(size_t from, size_t to) const {
    int largest = 0;
    // Doubled indices walk both sides of frames [from, to), with `to` clipped to what has been
    // recorded. An empty range gives 0, and std::abs widens to int, so -32768 counts as 32768.
    for (size_t i = 2 * from; i < 2 * std::min(to, frames()); ++i)
        largest = std::max(largest, std::abs(samples_[i]));
    return largest;
}

// The machine's data directory comes from `folder`. This works only because `folder` is declared
// before `machine` and so is built first.
SoundingPlayerTest::SoundingPlayerTest() : machine(CardConfig(folder.path())), current(machine) {
    PrepareForThePlayer(machine);
    machine.sound.setSink(&output);
}

SoundingPlayerTest::~SoundingPlayerTest() {
    // The recorder is destroyed before the machine. Removing it from the machine first keeps the
    // machine from holding a pointer to it.
    machine.sound.setSink(nullptr);
}

void SoundingPlayerTest::writeModule(const ModuleBuilder& module, const std::string& name) {
    folder.write(name, module.bytes());
}

void SoundingPlayerTest::start(const std::string& name) {
    InitCard();
    ResetSong();
    // A failed assertion returns from start at once, leaving playback unstarted and the counter
    // not installed.
    ASSERT_TRUE(LoadModule(name.c_str())) << name;
    StartPlayback();
    // This must follow StartPlayback, so that the counting handler is what vector 8 holds while
    // the clock runs. It also restarts the count at zero.
    countTicks();
}

void SoundingPlayerTest::switchTo(const std::string& name) {
    SwitchModule(name.c_str());
    countTicks();
}

void SoundingPlayerTest::runTicks(int ticks) {
    const int target = ticks_ + ticks;
    while (ticks_ < target) runFor(kStep);
    runFor(kPastVoiceUpdate);
}

void SoundingPlayerTest::runFor(int64_t nanoseconds) {
    machine.sound.runUntil(machine.sound.now() + nanoseconds);
}

VoiceAddresses SoundingPlayerTest::voice(uint8_t number) {
    // Writing the voice number here selects the voice that the register reads below refer to.
    machine.ports.out8(kCard + 0x102, number);
    const uint32_t loopStart = readAddress(0x02);
    const uint32_t end = readAddress(0x04);
    // 0x80 selects register 0 for reading, as readRegister does. Its byte at port 0x105 carries
    // the loop flag in bit 0x08.
    machine.ports.out8(kCard + 0x103, 0x80);
    const bool loops = machine.ports.in8(kCard + 0x105) & 0x08;
    return {loopStart, end, loops};
}

std::vector<uint8_t> SoundingPlayerTest::cardMemory(uint32_t address, size_t bytes) {
    std::vector<uint8_t> memory;
    for (uint32_t a = address; a < address + bytes; ++a) {
        // Each byte is addressed anew: the low 16 bits go through register 0x43, bits 23..16
        // through register 0x44, and then the byte is read at port 0x107.
        machine.ports.out8(kCard + 0x103, 0x43);
        machine.ports.out16(kCard + 0x104, static_cast<uint16_t>(a));
        machine.ports.out8(kCard + 0x103, 0x44);
        machine.ports.out8(kCard + 0x105, static_cast<uint8_t>(a >> 16));
        memory.push_back(machine.ports.in8(kCard + 0x107));
    }
    return memory;
}

// The player's handler with a count of its ticks in front; put back after every start.
void SoundingPlayerTest::CountingTimerHandler() {
    TimerHandler();
    if (PlayerState.subTick == 0) ++ticks_;
}

void SoundingPlayerTest::countTicks() {
    ticks_ = 0;
    machine.cpu.setVector(8, &CountingTimerHandler);
}

uint16_t SoundingPlayerTest::readRegister(uint8_t reg) {
    // Bit 0x80 asks for a read of the register named in the low bits. The 16-bit value then comes
    // from port 0x104.
    machine.ports.out8(kCard + 0x103, static_cast<uint8_t>(0x80 | reg));
    return machine.ports.in16(kCard + 0x104);
}

// Address bits 19..7 in the high register's bits 12..0, bits 6..0 in the low register's bits 15..9.
uint32_t SoundingPlayerTest::readAddress(uint8_t highRegister) {
    const uint32_t high = readRegister(highRegister) & 0x1FFF;
    const uint32_t low = readRegister(static_cast<uint8_t>(highRegister + 1));
    // For example, high 0x0001 and low 0x9200 give 1 << 7 | 0x9200 >> 9 = 128 | 73 = 201.
    return high << 7 | low >> 9;
}

}  // namespace music_test
