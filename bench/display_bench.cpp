// The display's cost per frame: scanning out one 360 x 480 reader frame, and one headless frame
// (a retrace wait with the timer running at the music's rate).
#include <benchmark/benchmark.h>

#include "display/vga_helpers.h"
#include "pc/machine.h"
#include "pc/vga/vga_scanout.h"

namespace {

// The reader mode's registers, set the way the program sets them.
void SetReaderRegisters(pc::Machine& machine) {
    machine.bios.setVideoMode(0x13);
    const uint16_t crtc[][2] = {{0x11, 0x0E}, {0x00, 0x6B}, {0x01, 0x59}, {0x02, 0x5A}, {0x03, 0x8E},
                                {0x04, 0x5E}, {0x05, 0x8A}, {0x06, 0x0D}, {0x07, 0x3E}, {0x09, 0x41},
                                {0x10, 0xEA}, {0x11, 0xAC}, {0x12, 0xDF}, {0x13, 0x2D}, {0x14, 0x00},
                                {0x15, 0xE7}, {0x16, 0x06}, {0x17, 0xE3}, {0x18, 0x88}};
    machine.ports.out8(0x3C2, 0xE7);
    for (const auto& [index, value] : crtc)
        machine.ports.out16(0x3D4, static_cast<uint16_t>(value << 8 | index));
    machine.ports.out16(0x3C4, 0x0604);
    for (uint32_t offset = 0; offset < 0x10000; ++offset) {
        machine.ports.out16(0x3C4, static_cast<uint16_t>(1 << (8 + offset % 4) | 0x02));
        machine.vga.write(static_cast<uint16_t>(offset), static_cast<uint8_t>(offset * 7));
    }
}

void BM_ScanOutReaderFrame(benchmark::State& state) {
    pc::Machine machine({});
    SetReaderRegisters(machine);
    pc::DisplayImage image;
    for (auto _ : state) {
        pc::ComposeFrame(machine.vga, 5760, image);
        benchmark::DoNotOptimize(image.pixels.data());
    }
    state.counters["pixels"] = static_cast<double>(image.pixels.size());
}
BENCHMARK(BM_ScanOutReaderFrame)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrame(benchmark::State& state) {
    pc::Machine machine({});
    pc::CurrentMachine current(machine);
    SetReaderRegisters(machine);
    machine.ports.out8(0x43, 0x36);
    machine.ports.out8(0x40, 0xB9);
    machine.ports.out8(0x40, 0x04);
    for (auto _ : state) WaitRetrace();
    state.counters["timer_ticks"] = static_cast<double>(machine.biosTimerTicks());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
