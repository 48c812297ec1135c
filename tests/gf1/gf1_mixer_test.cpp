// The block mixer against the plain frame-by-frame one: two cards take the same port writes, one
// renders with Gf1::render and the other with RenderFrameByFrame, and every frame and every voice
// register must come out the same. The writes are drawn at random (a fixed seed per case) over
// everything the mixer depends on: loops, bounces, stops and roll-over either way, ramps at every
// rate, volume and pan, frequencies from 0 to FFFFh, positions past the top of DRAM, the active
// voice count, reset and output gating, and renders from one frame to several blocks long.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gf1/card_ports.h"
#include "gf1/frame_by_frame_mixer.h"

namespace {

using gf1_test::CardPorts;

constexpr uint16_t kBase = 0x220;

// Two cards driven as one: writes reach both, reads must agree.
class TwinCards {
  public:
    uint8_t in8(uint16_t port) {
        const uint8_t value = block.in8(port);
        EXPECT_EQ(value, plain.in8(port)) << "port " << std::hex << port;
        return value;
    }
    uint16_t in16(uint16_t port) {
        const uint16_t value = block.in16(port);
        EXPECT_EQ(value, plain.in16(port)) << "port " << std::hex << port;
        return value;
    }
    void out8(uint16_t port, uint8_t value) {
        block.out8(port, value);
        plain.out8(port, value);
    }
    void out16(uint16_t port, uint16_t value) {
        block.out16(port, value);
        plain.out16(port, value);
    }

    // Renders `frames` on both; the first frame or voice register where they differ, if any.
    testing::AssertionResult render(size_t frames) {
        std::vector<int16_t> blockOut(frames * 2);
        std::vector<int16_t> plainOut(frames * 2);
        block.render(blockOut.data(), frames);
        gf1_test::RenderFrameByFrame(plain, plainOut.data(), frames);
        for (size_t i = 0; i < blockOut.size(); ++i) {
            if (blockOut[i] != plainOut[i]) {
                return testing::AssertionFailure() << "frame " << i / 2 << (i % 2 ? " right: " : " left: ")
                                                   << blockOut[i] << " instead of " << plainOut[i];
            }
        }
        for (int v = 0; v < pc::Gf1::kMaxVoices; ++v) {
            for (uint8_t reg = 0; reg <= 0x0D; ++reg) {
                const uint16_t mixed = block.voice(v).read(reg);
                const uint16_t plainly = plain.voice(v).read(reg);
                if (mixed != plainly) {
                    return testing::AssertionFailure() << "voice " << v << " register " << int{reg} << ": "
                                                       << std::hex << mixed << " instead of " << plainly;
                }
            }
        }
        return testing::AssertionSuccess();
    }

  private:
    pc::Gf1 block{kBase};
    pc::Gf1 plain{kBase};
};

struct ProgramCase {
    const char* name;
    uint32_t seed;
    int renders;
    int maxWritesBetweenRenders;
    int maxFramesPerRender;
    friend void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }
};

// Draws one random card program; every draw is biased towards the values that make the voices
// sound, move and meet their boundaries.
class RandomProgram {
  public:
    RandomProgram(TwinCards& cards, uint32_t seed) : card_(cards, kBase), random_(seed) {}

    void start() {
        card_.startCard();
        for (uint32_t region : kRegions) {
            for (uint32_t i = 0; i < kRegionBytes; ++i) card_.pokeDram(region + i, byte());
        }
    }

    void write() {
        const int choice = below(100);
        if (choice < 3) {
            card_.write8(0x0E, static_cast<uint8_t>(0xC0 | below(32)));
        } else if (choice < 5) {
            const uint8_t resets[] = {0x00, 0x01, 0x03, 0x05, 0x07, 0x07, 0x07};
            card_.write8(0x4C, resets[below(std::size(resets))]);
        } else if (choice < 7) {
            card_.mixControl(below(4) ? 0x01 : 0x03);
        } else if (choice < 10) {
            card_.pokeDram(address() >> 9, byte());
        } else if (choice < 12) {
            card_.read8(0x8F);
        } else {
            card_.selectVoice(static_cast<uint8_t>(below(kPlayingVoices)));
            writeVoiceRegister();
        }
    }

  private:
    static constexpr uint32_t kRegions[] = {0x00000, 0x4F000, 0xFFF00};
    static constexpr uint32_t kRegionBytes = 0x100;
    static constexpr int kPlayingVoices = 24;  // more than the default 20 active, fewer than 32

    int below(size_t n) { return static_cast<int>(random_() % n); }
    uint8_t byte() { return static_cast<uint8_t>(random_()); }

    // A 20.9 fixed-point address in one of the regions, or up to a few bytes past it.
    uint32_t address() {
        const uint32_t byteAddress =
            (kRegions[below(std::size(kRegions))] + below(kRegionBytes + 8)) & 0xFFFFF;
        return byteAddress << 9 | static_cast<uint32_t>(below(512));
    }
    void writeAddress(uint8_t highRegister) {
        const uint32_t at = address();
        card_.setAddress(highRegister, at >> 9, static_cast<uint16_t>(at & 0x1FF));
    }
    // Voice or volume control: running half the time, any mode bits.
    uint8_t control() {
        const uint8_t bits = static_cast<uint8_t>(random_() & 0xFC);
        return below(2) ? bits : static_cast<uint8_t>(bits | (1 + below(3)));
    }
    uint16_t frequency() {
        switch (below(4)) {
            case 0:
                return static_cast<uint16_t>(random_());
            case 1:
                return static_cast<uint16_t>(0x400 * below(8));
            default:
                return static_cast<uint16_t>(below(0x900));
        }
    }
    uint16_t volume() {
        const uint16_t levels[] = {0xFFF0, 0xDF80, 0x4E20, 0x0000};
        return below(2) ? levels[below(std::size(levels))] : static_cast<uint16_t>(random_() & 0xFFF0);
    }
    uint8_t rampLimit() {
        const uint8_t limits[] = {0x4E, 0xDF, 0x00, 0xFF};
        return below(2) ? limits[below(std::size(limits))] : byte();
    }

    void writeVoiceRegister() {
        switch (below(12)) {
            case 0:
            case 1:
                card_.write8(0x00, control());
                break;
            case 2:
                card_.write16(0x01, frequency());
                break;
            case 3:
                writeAddress(0x02);
                break;
            case 4:
                writeAddress(0x04);
                break;
            case 5:
                writeAddress(0x0A);
                break;
            case 6:
                card_.write8(0x06, byte());
                break;
            case 7:
                card_.write8(static_cast<uint8_t>(0x07 + below(2)), rampLimit());
                break;
            case 8:
                card_.write16(0x09, volume());
                break;
            case 9:
                card_.write8(0x0C, static_cast<uint8_t>(below(16)));
                break;
            default:
                card_.write8(0x0D, control());
                break;
        }
    }

    CardPorts<TwinCards> card_;
    std::mt19937 random_;
};

class Gf1Mixer : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(Gf1Mixer, BlockMixerMatchesTheFrameByFrameMixer) {
    const ProgramCase& c = GetParam();
    TwinCards cards;
    RandomProgram program(cards, c.seed);
    program.start();
    std::mt19937 lengths(c.seed + 1);
    for (int r = 0; r < c.renders; ++r) {
        const int writes = static_cast<int>(lengths() % (c.maxWritesBetweenRenders + 1));
        for (int w = 0; w < writes; ++w) program.write();
        const size_t frames = 1 + lengths() % c.maxFramesPerRender;
        ASSERT_TRUE(cards.render(frames)) << "render " << r << " of " << frames << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(RandomPrograms, Gf1Mixer,
                         ::testing::Values(ProgramCase{"SingleFrames", 11, 4000, 2, 1},
                                           ProgramCase{"ShortRendersBetweenManyWrites", 12, 3000, 12, 40},
                                           ProgramCase{"TimerInterruptLengths", 13, 2000, 6, 64},
                                           ProgramCase{"RendersOverSeveralBlocks", 14, 400, 4, 3000},
                                           ProgramCase{"FewWritesLongRenders", 15, 150, 1, 8000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
