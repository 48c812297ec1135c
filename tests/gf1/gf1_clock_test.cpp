// The card and the 8254 on the machine's sound clock: timer rate, where a timer handler's register
// write lands in the output, and which base port the card answers at.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "gf1/card_ports.h"
#include "pc/machine.h"

namespace {

using gf1_test::CardPorts;

// Times are in nanoseconds.
constexpr int64_t kSecond = 1'000'000'000;
constexpr uint32_t kDivisor = 1209;
constexpr uint64_t kPitHz = 1193182;
// The card's frame rate with 20 active voices, which `startCard` selects.
constexpr uint64_t kCardHz = 30870;  // 20 active voices

// Keeps only the left channel of every frame.
class Collector : public pc::AudioSink {
  public:
    void consume(const int16_t* stereo, size_t frames, double) override {
        for (size_t i = 0; i < frames; ++i) left.push_back(stereo[2 * i]);
    }
    std::vector<int16_t> left;
};

class Gf1Clock : public ::testing::Test {
  protected:
    // Resets the shared interrupt count, which is static and would otherwise carry over from an
    // earlier test.
    explicit Gf1Clock(uint16_t gusPort = 0x220) : machine(Config(gusPort)), current(machine) {
        machine.sound.setSink(&output);
        timerInterrupts = 0;
    }
    ~Gf1Clock() override { machine.sound.setSink(nullptr); }

    static pc::MachineConfig Config(uint16_t gusPort) {
        pc::MachineConfig config;
        config.gusPort = gusPort;
        return config;
    }

    void programTimer(uint32_t divisor) {
        // Control word 36h selects 8254 channel 0, low byte then high byte, mode 3. Port 40h then
        // takes the divisor in that order.
        machine.ports.out8(0x43, 0x36);
        machine.ports.out8(0x40, static_cast<uint8_t>(divisor));
        machine.ports.out8(0x40, static_cast<uint8_t>(divisor >> 8));
    }

    // Voice 0 holds a full-scale byte, stopped, at pan 0 and volume 0 (which truncates to silence).
    static void SetUpQuietVoice(CardPorts<pc::PortBus>& card) {
        card.startCard();
        card.pokeDram(0x100, 127);
        card.pokeDram(0x101, 127);
        card.selectVoice(0);
        card.play(0x100, 0x100, 0x101, 0, 0x03);
        card.write16(0x09, 0x0000);
    }

    // Non-specific end of interrupt to the PIC at port 20h, so the next timer interrupt is
    // delivered.
    static void EndOfInterrupt() { pc::machine().ports.out8(0x20, 0x20); }
    static void CountTick() {
        ++timerInterrupts;
        EndOfInterrupt();
    }
    // Switches voice 0 between silence and full volume at every interrupt.
    static void ToggleVolume() {
        ++timerInterrupts;
        CardPorts<pc::PortBus> card(pc::machine().ports, 0x220);
        card.selectVoice(0);
        // Odd-numbered interrupts turn the voice full on and even ones turn it off.
        card.write16(0x09, timerInterrupts % 2 ? 0xFFF0 : 0x0000);
        EndOfInterrupt();
    }

    static inline int timerInterrupts = 0;
    Collector output;
    pc::Machine machine;
    pc::CurrentMachine current;
};

TEST_F(Gf1Clock, TimerAtDivisor1209Interrupts986Point92TimesASecond) {
    machine.cpu.setVector(8, &CountTick);
    programTimer(kDivisor);
    machine.sound.runUntil(100 * kSecond);
    // 100 * 1193182 / 1209 = 98691.6, so the integer count expected is 98691.
    EXPECT_EQ(timerInterrupts, 100 * kPitHz / kDivisor);
    EXPECT_NEAR(timerInterrupts / 100.0, 986.92, 0.01);
}

TEST_F(Gf1Clock, TimerHandlerWriteTakesEffectAtTheFrameWhereTheInterruptFalls) {
    CardPorts<pc::PortBus> card(machine.ports, 0x220);
    SetUpQuietVoice(card);
    machine.cpu.setVector(8, &ToggleVolume);
    programTimer(kDivisor);
    machine.sound.runUntil(20 * kSecond / 1000);
    ASSERT_GE(timerInterrupts, 19);
    ASSERT_GE(output.left.size(), kCardHz / 50);
    for (uint64_t frame = 0; frame < output.left.size(); ++frame) {
        // Interrupt k falls at k * 1209 / 1193182 s; frame f starts at f / 30870 s.
        const uint64_t interruptsBefore = frame * kPitHz / (kDivisor * kCardHz);
        const bool loud = interruptsBefore % 2 == 1;
        ASSERT_EQ(output.left[frame] > 30000, loud) << "frame " << frame;
        if (!loud) {
            ASSERT_EQ(output.left[frame], 0) << "frame " << frame;
        }
    }
}

TEST_F(Gf1Clock, FramesFollowTheActiveVoices) {
    CardPorts<pc::PortBus> card(machine.ports, 0x220);
    card.startCard();
    machine.sound.runUntil(kSecond);
    // Register 0Eh value CDh selects 14 voices, and the frame rate becomes 44100 for the second
    // second.
    card.write8(0x0E, 0xCD);  // 14 voices
    machine.sound.runUntil(2 * kSecond);
    // One second at 30870 frames plus one at 44100, allowing one frame either way.
    EXPECT_NEAR(static_cast<double>(output.left.size()), 30870 + 44100, 1);
}

struct PortCase {
    uint16_t cardPort;
    uint16_t writtenPort;
    bool heard;
};

class Gf1BasePort : public Gf1Clock, public ::testing::WithParamInterface<PortCase> {
  protected:
    // The machine's card sits at the case's `cardPort`, while the test writes at `writtenPort`.
    Gf1BasePort() : Gf1Clock(GetParam().cardPort) {}
};

TEST_P(Gf1BasePort, CardAnswersOnlyAtItsOwnBasePort) {
    CardPorts<pc::PortBus> card(machine.ports, GetParam().writtenPort);
    SetUpQuietVoice(card);
    card.write16(0x09, 0xFFF0);
    machine.sound.runUntil(kSecond / 100);
    ASSERT_FALSE(output.left.empty());
    // Writes to the wrong base leave the voice at volume 0, so every frame stays 0.
    const bool heard = std::any_of(output.left.begin(), output.left.end(), [](int16_t s) { return s != 0; });
    EXPECT_EQ(heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Ports, Gf1BasePort,
                         ::testing::Values(PortCase{0x220, 0x220, true}, PortCase{0x240, 0x220, false},
                                           PortCase{0x220, 0x260, false}, PortCase{0x260, 0x260, true}));

// A handler that touches the card only now and then: the frames between are left pending by
// runUntil and rendered at the next access, while renderFrames renders them at every interrupt.
// Both must give the same frames. The handler changes the volume at every 7th interrupt and reads
// the voice's position at every 13th.
class Gf1PendingFrames : public ::testing::Test {
  protected:
    static void SometimesTouchTheCard() {
        ++timerInterrupts;
        CardPorts<pc::PortBus> card(pc::machine().ports, 0x220);
        if (timerInterrupts % 7 == 0) {
            card.selectVoice(0);
            // The largest value is 8000h + 63 * 1F0h = FA10h, so the volume stays within 16 bits.
            card.write16(0x09, static_cast<uint16_t>(0x8000 + (timerInterrupts % 64) * 0x1F0));
        }
        if (timerInterrupts % 13 == 0) {
            card.selectVoice(0);
            // Read register 8Bh gives the low half of the voice's current position, so both runs
            // must agree on mid-interrupt positions as well as samples.
            positionsRead.push_back(card.read16(0x8B));
        }
        pc::machine().ports.out8(0x20, 0x20);
    }

    struct Run {
        std::vector<int16_t> left;
        std::vector<uint16_t> positions;
    };

    // Half a second of a looping voice with the handler at divisor 1209, by runUntil or in chunks
    // of renderFrames.
    static Run Play(bool renderFrames) {
        pc::MachineConfig config;
        // The `runUntil` run keeps sound following the foreground and the `renderFrames` run turns
        // it off.
        config.soundFollowsForeground = !renderFrames;
        pc::Machine machine(config);
        pc::CurrentMachine current(machine);
        Collector output;
        machine.sound.setSink(&output);
        CardPorts<pc::PortBus> card(machine.ports, 0x220);
        card.startCard();
        // 101 bytes from 1000h to 1064h, each i * 37 cut to 8 bits.
        for (uint32_t i = 0; i <= 100; ++i) card.pokeDram(0x1000 + i, static_cast<uint8_t>(i * 37));
        card.selectVoice(0);
        card.play(0x1000, 0x1010, 0x1064, 0x0333, 0x08);
        // `Play` runs twice in one test, so the shared count and reads are cleared before the
        // handler is installed.
        timerInterrupts = 0;
        positionsRead.clear();
        machine.cpu.setVector(8, &SometimesTouchTheCard);
        machine.ports.out8(0x43, 0x36);
        machine.ports.out8(0x40, kDivisor & 0xFF);
        machine.ports.out8(0x40, kDivisor >> 8);
        if (renderFrames) {
            while (output.left.size() < kCardHz / 2) machine.sound.renderFrames(100);
        } else {
            // Ten steps of 50 ms reach the same half second.
            for (int step = 1; step <= 10; ++step) machine.sound.runUntil(step * kSecond / 20);
        }
        machine.sound.setSink(nullptr);
        return {output.left, positionsRead};
    }

    static inline int timerInterrupts = 0;
    static inline std::vector<uint16_t> positionsRead;
};

TEST_F(Gf1PendingFrames, FramesLeftPendingComeOutAsIfRenderedAtEveryInterrupt) {
    const Run pending = Play(false);
    const Run eager = Play(true);
    ASSERT_GE(pending.left.size(), kCardHz / 2 - 1);
    // Rendering in chunks of 100 can pass the half second by up to 99 frames, so only the shared
    // prefix is compared.
    ASSERT_GE(eager.left.size(), pending.left.size());
    for (size_t i = 0; i < pending.left.size(); ++i)
        ASSERT_EQ(pending.left[i], eager.left[i]) << "frame " << i;
    // About 493 interrupts in half a second give 37 reads at every 13th.
    ASSERT_GE(pending.positions.size(), 30u);
    for (size_t i = 0; i < pending.positions.size(); ++i) {
        ASSERT_EQ(pending.positions[i], eager.positions[i]) << "read " << i;
    }
}

// The live host's shape: another thread renders while the foreground writes the card's ports.
TEST(Gf1Threads, ForegroundProgramsTheCardWhileAnotherThreadRenders) {
    pc::MachineConfig config;
    config.soundFollowsForeground = false;
    pc::Machine machine(config);
    pc::CurrentMachine current(machine);
    CardPorts<pc::PortBus> card(machine.ports, 0x220);
    card.startCard();
    constexpr uint32_t kStart = 0x1000;
    constexpr uint32_t kLength = 1000;
    card.selectVoice(0);
    card.play(kStart, kStart, kStart + kLength, 0x0400, 0x08);

    constexpr size_t kChunks = 200;
    constexpr size_t kChunkFrames = 128;
    std::atomic<bool> done = false;
    std::thread audio([&] {
        // 200 chunks of 128 frames make 25600 frames, while the foreground keeps writing the
        // volume and reading the position.
        for (size_t i = 0; i < kChunks; ++i) machine.sound.renderFrames(kChunkFrames);
        done = true;
    });
    while (!done) {
        card.selectVoice(0);
        card.write16(0x09, 0xC300);
        card.read16(0x8B);
    }
    audio.join();

    EXPECT_EQ(machine.sound.framesRendered(), kChunks * kChunkFrames);
    // The inverse of `setAddress`: 8Ah holds the address bits above 7, and the top 7 bits of 8Bh
    // hold the low 7.
    const uint32_t position = card.read16(0x8A) << 7 | card.read16(0x8B) >> 9;
    // At frequency 0400h the expected position moves one byte a frame. 25600 % 1000 = 600 bytes
    // past the start of the looping [1000h, 1000h + 1000) range.
    EXPECT_EQ(position, kStart + kChunks * kChunkFrames % kLength);
}

}  // namespace
