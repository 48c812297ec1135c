// The card's cost. Twenty active voices; up to eight play looped samples, the others sit stopped at
// the silent level. Through the headless path, the machine's sound clock with the timer at divisor
// 1209, the eight are faded down and restarted with volume ramps once per music tick (every 20th
// interrupt), as the player does; the "realtime" counter is virtual seconds rendered per second of
// time. The mixer alone renders blocks at steady volumes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "../tests/gf1/card_ports.h"
#include "pc/machine.h"

namespace {

using Card = gf1_test::CardPorts<pc::PortBus>;

constexpr uint16_t kBase = 0x220;
constexpr int kPlayingVoices = 8;
constexpr int kActiveVoices = 20;
constexpr uint32_t kSampleBytes = 8192;
constexpr uint16_t kFrequencies[kPlayingVoices] = {276, 1045, 552, 138, 414, 700, 1094, 330};
constexpr int kInterruptsPerTick = 20;

int interrupts = 0;

uint32_t SampleAddress(int voice) {
    return static_cast<uint32_t>(voice) * (kSampleBytes + 1);
}

void LoadSamples(Card& card) {
    for (int voice = 0; voice < kPlayingVoices; ++voice) {
        for (uint32_t i = 0; i <= kSampleBytes; ++i) {
            const double phase = 2 * 3.14159265358979 * (voice + 1) * (i % kSampleBytes) / 512.0;
            card.pokeDram(SampleAddress(voice) + i, static_cast<uint8_t>(std::lround(90 * std::sin(phase))));
        }
    }
}

void RampVolume(Card& card, uint8_t direction) {
    card.write8(0x0D, 0x03);
    card.write16(0x07, 0x4E20);
    card.write16(0x08, 0xDF80);
    card.write8(0x0D, direction);
}

void FadeDown(Card& card) {
    RampVolume(card, 0x40);
}

void RestartAndFadeUp(Card& card, int voice) {
    card.write8(0x00, 0x03);
    card.setAddress(0x0A, SampleAddress(voice));
    card.write8(0x00, 0x08);
    card.write16(0x01, kFrequencies[voice]);
    RampVolume(card, 0x00);
}

// The player's two phases, on the 4th and 5th interrupt of a tick.
void TimerHandler() {
    Card card(pc::machine().ports, kBase);
    const int phase = ++interrupts % kInterruptsPerTick;
    if (phase == 4 || phase == 5) {
        for (int voice = 0; voice < kPlayingVoices; ++voice) {
            card.selectVoice(static_cast<uint8_t>(voice));
            if (phase == 4) {
                FadeDown(card);
            } else {
                RestartAndFadeUp(card, voice);
            }
        }
    }
    pc::machine().ports.out8(0x20, 0x20);
}

void SetUpVoices(Card& card) {
    card.startCard();
    LoadSamples(card);
    for (int voice = 0; voice < kActiveVoices; ++voice) {
        card.selectVoice(static_cast<uint8_t>(voice));
        card.write8(0x06, 0x3F);
        if (voice < kPlayingVoices) {
            const uint32_t start = SampleAddress(voice);
            card.play(start, start + 1000, start + kSampleBytes, kFrequencies[voice], 0x08,
                      voice % 2 ? 9 : 6);
        } else {
            card.write8(0x00, 0x03);
            card.write8(0x0D, 0x03);
            card.write16(0x09, 0x4E20);
        }
    }
}

void BM_Gf1TwentyVoicesEightLoopingWithRamps(benchmark::State& state) {
    pc::Machine machine{pc::MachineConfig{}};
    pc::CurrentMachine current(machine);
    Card card(machine.ports, kBase);
    SetUpVoices(card);
    machine.cpu.setVector(8, &TimerHandler);
    machine.ports.out8(0x43, 0x36);
    machine.ports.out8(0x40, 1209 & 0xFF);
    machine.ports.out8(0x40, 1209 >> 8);
    constexpr int64_t kSecond = 1'000'000'000;
    int64_t virtualTime = 0;
    for (auto _ : state) {
        virtualTime += kSecond;
        machine.sound.runUntil(virtualTime);
    }
    state.counters["realtime"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Gf1TwentyVoicesEightLoopingWithRamps)->Unit(benchmark::kMillisecond)->UseRealTime();

// The mixer alone: Gf1::render of 1024-frame blocks with 20 active voices, of which `state.range(0)`
// play looped samples at steady volumes and the others hold still. The "frames" counter is output
// frames per second of CPU time.
void BM_Gf1RenderBlocks(benchmark::State& state) {
    pc::Gf1 gf1(kBase);
    pc::PortBus ports;
    ports.attach(kBase, kBase + 0x0F, &gf1);
    ports.attach(kBase + 0x100, kBase + 0x10F, &gf1);
    Card card(ports, kBase);
    SetUpVoices(card);
    const auto playing = static_cast<int>(state.range(0));
    for (int voice = playing; voice < kPlayingVoices; ++voice) {
        card.selectVoice(static_cast<uint8_t>(voice));
        card.write8(0x00, 0x03);
    }
    constexpr size_t kFrames = 1024;
    std::vector<int16_t> stereo(2 * kFrames);
    for (auto _ : state) gf1.render(stereo.data(), kFrames);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(kFrames), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Gf1RenderBlocks)->Arg(0)->Arg(4)->Arg(8);

}  // namespace
