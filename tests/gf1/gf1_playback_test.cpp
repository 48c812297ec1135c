// What the card plays: position steps, loops and stops, interpolation, volume, ramps, pan, gating.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "gf1/card_ports.h"

namespace {

using gf1_test::CardPorts;
using gf1_test::Frames;
using gf1_test::Render;

// The base port used by every test in this file; CardPorts and the card are both built on it.
constexpr uint16_t kBase = 0x220;
constexpr double kFullVolumeGain = 511.0 / 512.0;  // volume FFFh

// The 16-bit level of a byte at full volume.
double Level(double byte) {
    // Scales an 8-bit sample to 16 bits and applies the full-volume gain: byte 127 gives 127 * 256
    // * 511 / 512 = 32448.5.
    return byte * 256 * kFullVolumeGain;
}

class Gf1Playback : public ::testing::Test {
  protected:
    // Every playback test starts from a card that CardPorts::startCard has brought up, unlike the
    // register tests.
    void SetUp() override { ports.startCard(); }

    // Bytes 10, 20, ... at addresses 100, 101, ...: the level at position p is 10 * (p - 99).
    void pokeLinearRamp(int count) {
        // Byte 10 * (i + 1) lands at address 100 + i, so a count up to 25 stays within a byte;
        // with 11 bytes address 110 holds 110, which keeps interpolation across the end address on
        // the same straight line.
        for (int i = 0; i < count; ++i) ports.pokeDram(100 + i, static_cast<uint8_t>(10 * (i + 1)));
    }

    // A stopped voice 0 holding a full-scale byte, at the given 12-bit volume and pan.
    std::pair<int16_t, int16_t> levelOfStoppedVoice(int volume, uint8_t pan) {
        // Both bytes hold 127, so the output is the same wherever the voice sits between them.
        ports.pokeDram(0x2000, 127);
        ports.pokeDram(0x2001, 127);
        ports.selectVoice(0);
        // Frequency 0 and control 03h leave the voice still, so one rendered frame shows the
        // effect of volume and pan alone.
        ports.play(0x2000, 0x2000, 0x2001, 0, 0x03, pan);
        // The 12-bit volume goes in bits 15..4 of 09h, so volume FFFh is written as FFF0h.
        ports.write16(0x09, static_cast<uint16_t>(volume << 4));
        const Frames frames = Render(card, 1);
        return {frames.left(0), frames.right(0)};
    }

    pc::Gf1 card{kBase};
    CardPorts<pc::Gf1> ports{card, kBase};
};

size_t RisingZeroCrossings(const Frames& frames) {
    size_t crossings = 0;
    // One rising crossing per sine period on the left channel, counted where a negative frame is
    // followed by one at or above zero.
    for (size_t i = 1; i < frames.size(); ++i) crossings += frames.left(i - 1) < 0 && frames.left(i) >= 0;
    return crossings;
}

TEST_F(Gf1Playback, LoopingVoiceAdvancesFrequencyOver1024SamplesPerFrame) {
    struct Case {
        uint16_t frequency;
        uint32_t length;  // one sine period, looped
    };
    // Each case loops one sine period: 0400h steps one sample a frame, so 100000 frames over 64
    // samples give about 1562.5 periods; FFFEh steps 32767 / 512 samples a frame over 4096
    // samples, about 1562.45 periods.
    const Case cases[] = {{0x0400, 64}, {1045, 64}, {1046, 64}, {276, 32}, {0x2000, 256}, {0xFFFE, 4096}};
    constexpr uint32_t kAddress = 0x10000;
    constexpr size_t kFrames = 100000;
    for (const Case& c : cases) {
        // The loop runs to i == length, so the byte at the end address repeats the first sample
        // and interpolation across the loop point stays on the sine.
        for (uint32_t i = 0; i <= c.length; ++i) {
            const double phase = 2 * std::numbers::pi * (i % c.length) / c.length;
            // Negative samples are stored as their two's-complement bytes.
            ports.pokeDram(kAddress + i, static_cast<uint8_t>(std::lround(100 * std::sin(phase))));
        }
        ports.selectVoice(0);
        ports.play(kAddress, kAddress, kAddress + c.length, c.frequency, 0x08);
        // Bit 0 of the frequency is not used: (FC >> 1) / 512 samples per frame.
        const double periods = kFrames * (c.frequency >> 1) / 512.0 / c.length;
        // A tolerance of one period covers the partial periods at either end of the render.
        EXPECT_NEAR(RisingZeroCrossings(Render(card, kFrames)), periods, 1.0) << "FC " << c.frequency;
    }
}

TEST_F(Gf1Playback, OneShotVoiceStopsAtItsEndAndHoldsTheByteThere) {
    struct Case {
        uint8_t mode;
        uint8_t controlAfter;
        uint8_t irqStatus;
    };
    // After the stop, control reads 01h; with IRQ enable 20h set, the pending bit 80h joins it to
    // give A1h, and bit 20h of the status port at base + 6 shows the interrupt.
    const Case cases[] = {{0x00, 0x01, 0x00}, {0x20, 0xA1, 0x20}};  // play once; with its IRQ
    pokeLinearRamp(10);
    // The 77 at the end address breaks the ramp, so the held byte is told apart from every ramp
    // byte: frames 0..9 play 10..100, and every later frame plays 77.
    ports.pokeDram(110, 77);
    for (const Case& c : cases) {
        ports.selectVoice(0);
        ports.play(100, 100, 110, 0x0400, c.mode);
        const Frames frames = Render(card, 20);
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_NEAR(frames.left(i), Level(i < 10 ? 10.0 * (i + 1) : 77.0), 1.0) << "frame " << i;
        }
        EXPECT_EQ(ports.read8(0x80), c.controlAfter);
        EXPECT_EQ(card.in8(kBase + 0x06) & 0x20, c.irqStatus);
        // Reads 8Ah and 8Bh give the current address; 110 fits in the low seven bits, so the high
        // word is 0 and the low word is 110 << 9 with no fraction.
        EXPECT_EQ(ports.read16(0x8A), 0);
        EXPECT_EQ(ports.read16(0x8B), 110 << 9) << "stopped at the end address";
    }
}

TEST_F(Gf1Playback, LoopingVoiceJumpsToTheLoopStartKeepingTheFraction) {
    struct Case {
        uint16_t frequency;
        uint32_t loopStart;
    };
    // Steps of 1, 1.5, about 0.33 and 4 samples a frame; with 1000h the voice goes 100, 104, 108
    // and then 112, which wraps to 101 + 2 = 103.
    const Case cases[] = {{0x0400, 103}, {0x0600, 102}, {0x0155, 108}, {0x1000, 101}};
    pokeLinearRamp(11);  // the byte at the end address continues the ramp
    for (const Case& c : cases) {
        ports.selectVoice(0);
        ports.play(100, c.loopStart, 110, c.frequency, 0x08);
        const Frames frames = Render(card, 60);
        const double step = (c.frequency >> 1) / 512.0;
        double position = 100;
        for (size_t i = 0; i < frames.size(); ++i) {
            // On a linear ramp, interpolation between neighbouring bytes gives exactly 10 * (p -
            // 99), so fractional positions are checked as well.
            ASSERT_NEAR(frames.left(i), Level(10 * (position - 99)), 1.0)
                << "FC " << c.frequency << " frame " << i;
            position += step;
            // The expected position wraps with its overshoot past 110 kept, the fraction the card
            // must keep too.
            if (position >= 110) position = c.loopStart + (position - 110);
        }
    }
}

TEST_F(Gf1Playback, BidirectionalLoopTurnsAtBothEnds) {
    pokeLinearRamp(11);
    ports.selectVoice(0);
    // Mode 18h adds bit 10h to the loop bit 08h; at one sample a frame the voice rises to 106,
    // falls back to the loop start 102 and rises again, playing each end once.
    ports.play(100, 102, 106, 0x0400, 0x18);
    const int positions[] = {100, 101, 102, 103, 104, 105, 106, 105, 104, 103, 102, 103, 104, 105, 106, 105};
    const Frames frames = Render(card, std::size(positions));
    for (size_t i = 0; i < std::size(positions); ++i) {
        EXPECT_NEAR(frames.left(i), Level(10 * (positions[i] - 99)), 1.0) << "frame " << i;
    }
}

TEST_F(Gf1Playback, BackwardOneShotStopsAtItsStart) {
    pokeLinearRamp(11);
    ports.selectVoice(0);
    // Mode 40h plays backwards from 106 without looping; it stops at the start address 103 and
    // holds that byte, and control keeps the direction bit beside the stop bit, giving 41h.
    ports.play(106, 103, 110, 0x0400, 0x40);
    const int positions[] = {106, 105, 104, 103, 103, 103};
    const Frames frames = Render(card, std::size(positions));
    for (size_t i = 0; i < std::size(positions); ++i) {
        EXPECT_NEAR(frames.left(i), Level(10 * (positions[i] - 99)), 1.0) << "frame " << i;
    }
    EXPECT_EQ(ports.read8(0x80), 0x41);
}

TEST_F(Gf1Playback, VolumeFollowsTheCardsLogarithmicScale) {
    struct Case {
        uint16_t reg;  // as written to 09h
        double gain;   // linear, from the card's volume table
    };
    // The cases fit gain = (256 + low 8 bits) / 512 * 2^(top 4 bits - 15) of the 12-bit volume:
    // 880h gives 384 / 512 * 2^-7 = 1.5 / 256, and 000h gives 1 / 65536.
    const Case cases[] = {{0x4E20, 4.60e-4},    {0x98D0, 0.01212},   {0xC300, 0.0742},
                          {0xD1A0, 0.1377},     {0xDF80, 0.2461},    {0x8000, 1.0 / 256},
                          {0x9000, 1.0 / 128},  {0x8800, 1.5 / 256}, {0xFFF0, 511.0 / 512},
                          {0x0000, 1.0 / 65536}};
    for (const Case& c : cases) {
        const auto [left, right] = levelOfStoppedVoice(c.reg >> 4, 0);
        const double expected = 127 * 256 * c.gain;
        // The allowance is one unit plus 0.2 percent of the expected level.
        EXPECT_NEAR(left, expected, 1 + expected * 0.002) << std::hex << c.reg;
        EXPECT_EQ(right, 0);
    }
}

TEST_F(Gf1Playback, PanSubtractsEachSidesOffsetFromTheVolume) {
    // Pan p lowers the left volume by offsets[p] and the right volume by offsets[15 - p], floored
    // at 0; the last offset, 4095, takes the far side down to volume 0.
    const int offsets[16] = {0, 13, 26, 41, 57, 75, 94, 116, 141, 169, 203, 244, 297, 372, 500, 4095};
    constexpr int kVolume = 0xE80;
    const auto [centreLeft, centreRight] = levelOfStoppedVoice(kVolume, 0);
    // A loud centre level keeps the small offsets visible as distinct outputs.
    ASSERT_GT(centreLeft, 1000);
    for (uint8_t pan = 0; pan < 16; ++pan) {
        const auto [left, right] = levelOfStoppedVoice(kVolume, pan);
        const int leftVolume = std::max(0, kVolume - offsets[pan]);
        const int rightVolume = std::max(0, kVolume - offsets[15 - pan]);
        // Each side is compared with a mono render at the lowered volume, so the pan law is
        // checked without restating the volume table.
        EXPECT_EQ(left, levelOfStoppedVoice(leftVolume, 0).first) << "pan " << int{pan};
        EXPECT_EQ(right, levelOfStoppedVoice(rightVolume, 0).first) << "pan " << int{pan};
    }
}

TEST_F(Gf1Playback, PanZeroAndFifteenPlayOnOneSideOnly) {
    const auto [left0, right0] = levelOfStoppedVoice(0xFFF, 0);
    const auto [left15, right15] = levelOfStoppedVoice(0xFFF, 15);
    EXPECT_NEAR(left0, Level(127), 1.0);
    EXPECT_EQ(right0, 0);
    EXPECT_EQ(left15, 0);
    EXPECT_NEAR(right15, Level(127), 1.0);
}

struct RampCase {
    const char* name;
    uint16_t volume;
    uint8_t rate;
    uint8_t control;
    // The number of steps taken before the stop bit sets.
    int updates;     // until the ramp stops
    uint16_t final;  // 89h after it
};

class Gf1Ramp : public Gf1Playback, public ::testing::WithParamInterface<RampCase> {};

// Ramps between the program's limits 4E20h and DF80h: the limits are their high bytes times 16.
TEST_P(Gf1Ramp, StepsByItsIncrementEveryPeriodAndClampsAtTheLimit) {
    const RampCase& c = GetParam();
    ports.selectVoice(0);
    // Control 03h holds the ramp still while the volume, rate and limits are set, so it cannot
    // step before the case's control value starts it.
    ports.write8(0x0D, 0x03);
    ports.write16(0x09, c.volume);
    ports.write8(0x06, c.rate);
    // Byte registers keep the high byte of a word write, so the limits become 4Eh and DFh, that is
    // 4E0h and DF0h on the 12-bit scale.
    ports.write16(0x07, 0x4E20);
    ports.write16(0x08, 0xDF80);
    ports.write8(0x0D, c.control);
    // The top two rate bits pick an update every 1, 8, 64 or 512 frames, and the low six bits set
    // the step: 7Fh steps 63 every 8 frames.
    const int period = 1 << (3 * (c.rate >> 6));
    // Bit 40h of the control ramps the volume down.
    const int step = (c.control & 0x40) ? -(c.rate & 0x3F) : c.rate & 0x3F;
    int frames = 0;
    // The loop ends once control bit 0 reports the ramp stopped; the frame cap makes a ramp that
    // never ends fail instead of hanging.
    while (!(ports.read8(0x8D) & 0x01) && frames < 10000) {
        Render(card, 1);
        ++frames;
        // The last update clamps to the limit instead of taking a full step, so only the frames
        // before it are compared with the straight line.
        if (frames < c.updates * period) {
            ASSERT_EQ(ports.read16(0x89) >> 4, (c.volume >> 4) + step * (frames / period))
                << "frame " << frames;
        }
    }
    EXPECT_EQ(frames, c.updates * period);
    EXPECT_EQ(ports.read16(0x89), c.final);
}

// Up: 4E2h + 36 * 63 = DBEh still lies below DF0h; the 37th step would pass the limit and clamps,
// leaving DF00h. A start above the upper limit ends on the first update.
INSTANTIATE_TEST_SUITE_P(Limits, Gf1Ramp,
                         ::testing::Values(RampCase{"Up", 0x4E20, 0x3F, 0x00, 37, 0xDF00},
                                           RampCase{"UpFromTheFloor", 0x4E00, 0x3F, 0x00, 37, 0xDF00},
                                           RampCase{"Down", 0xDF80, 0x3F, 0x40, 37, 0x4E00},
                                           RampCase{"UpEveryEighthFrame", 0x4E20, 0x7F, 0x00, 37, 0xDF00},
                                           RampCase{"DownEvery64thFrame", 0xDF00, 0xBF, 0x40, 37, 0x4E00},
                                           RampCase{"BeyondTheLimitEndsAtOnce", 0xF000, 0x3F, 0x00, 1,
                                                    0xDF00}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gf1Playback, RampFramePlaysAtTheVolumeBeforeItsStep) {
    // Leaves voice 0 selected and still at volume C00h, which lies between the limits, so the ramp
    // below starts from there.
    const int16_t before = levelOfStoppedVoice(0xC00, 0).first;
    ports.write8(0x06, 0x3F);
    ports.write16(0x07, 0x4E20);
    ports.write16(0x08, 0xDF80);
    // Control 00h starts the ramp upward, one step of 63 every frame.
    ports.write8(0x0D, 0x00);
    // Frame 0 is mixed before the first step and frame 1 after it.
    const Frames frames = Render(card, 2);
    EXPECT_EQ(frames.left(0), before);
    EXPECT_GT(frames.left(1), before);
}

TEST_F(Gf1Playback, OnlyTheActiveVoicesAreMixed) {
    struct Case {
        uint8_t activeVoices;
        bool voice20Heard;
    };
    // Register 0Eh holds C0h plus the voice count minus one: D3h mixes voices 0..19, and D4h adds
    // voice 20.
    const Case cases[] = {{0xD3, false}, {0xD4, true}};
    ports.pokeDram(0x3000, 100);
    ports.pokeDram(0x3001, 100);
    ports.selectVoice(20);
    ports.play(0x3000, 0x3000, 0x3001, 0, 0x03);
    for (const Case& c : cases) {
        ports.write8(0x0E, c.activeVoices);
        EXPECT_EQ(Render(card, 1).left(0) != 0, c.voice20Heard) << std::hex << int{c.activeVoices};
    }
}

TEST_F(Gf1Playback, SumsClipToSixteenBits) {
    ports.pokeDram(0x3000, 127);
    ports.pokeDram(0x3001, 127);
    for (uint8_t voice = 0; voice < 2; ++voice) {
        ports.selectVoice(voice);
        ports.play(0x3000, 0x3000, 0x3001, 0, 0x03);
    }
    // The expected 32767 is the top of int16_t: the sum must saturate there rather than wrap.
    EXPECT_EQ(Render(card, 1).left(0), 32767);
}

TEST_F(Gf1Playback, OutputNeedsRunDacAndLineOut) {
    struct Case {
        const char* name;
        uint8_t reset;  // written once the card runs
        uint8_t mixControl;
        bool heard;
    };
    const Case cases[] = {
        {"running", 0x07, 0x01, true}, {"line out off", 0x07, 0x03, false}, {"DAC off", 0x05, 0x01, false}};
    ports.pokeDram(0x3000, 100);
    ports.pokeDram(0x3001, 100);
    for (const Case& c : cases) {
        ports.selectVoice(0);
        ports.play(0x3000, 0x3000, 0x3001, 0, 0x03);
        // Leaving reset takes only the run bit, so 01h is written first and the case's value then
        // takes effect whole.
        ports.write8(0x4C, 0x01);
        // 07h runs the card with the DAC on; 05h lacks bit 02h and leaves the DAC off.
        ports.write8(0x4C, c.reset);
        // Mix control with bit 02h set turns line out off.
        ports.mixControl(c.mixControl);
        EXPECT_EQ(Render(card, 1).left(0) != 0, c.heard) << c.name;
    }
}

TEST_F(Gf1Playback, InResetTheCardIsSilentAndItsVoicesHold) {
    pokeLinearRamp(11);
    // Reset 00h silences the card before the voice starts, and the position stays at 100 through
    // all five frames.
    ports.write8(0x4C, 0x00);
    ports.selectVoice(0);
    ports.play(100, 100, 110, 0x0400, 0x08);
    const Frames held = Render(card, 5);
    for (size_t i = 0; i < held.size(); ++i) EXPECT_EQ(held.left(i), 0);
    EXPECT_EQ(ports.read16(0x8B), 100 << 9);
    // 01h and then 07h leave reset and run the card, the order the reset register needs.
    ports.write8(0x4C, 0x01);
    ports.write8(0x4C, 0x07);
    EXPECT_NEAR(Render(card, 1).left(0), Level(10), 1.0) << "plays from where it was";
}

}  // namespace
