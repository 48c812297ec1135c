// The card layer's register writes, seen through the recording card.
#include <gtest/gtest.h>

#include "music/card_tables.h"
#include "music/music_control.h"
#include "music/player_fixture.h"
#include "music/sequencer.h"
#include "music/voice_output.h"

namespace music_test {
namespace {

// Per-voice register numbers as they show up in the recording card's log. kStartHigh, kEndHigh and
// kCurrentHigh are the high halves of address pairs, and the low half of each is the next register
// number, which Addresses relies on.
constexpr uint8_t kVoiceControl = 0x00;
constexpr uint8_t kFrequency = 0x01;
constexpr uint8_t kStartHigh = 0x02;
constexpr uint8_t kEndHigh = 0x04;
constexpr uint8_t kRampRate = 0x06;
constexpr uint8_t kRampStart = 0x07;
constexpr uint8_t kRampEnd = 0x08;
constexpr uint8_t kCurrentVolume = 0x09;
constexpr uint8_t kCurrentHigh = 0x0A;
constexpr uint8_t kVolumeControl = 0x0D;

using CardLayerTest = PlayerTest;

// The addresses written to a high/low register pair, in order.
std::vector<uint32_t> Addresses(const FakeCard& card, uint8_t voice, uint8_t highRegister) {
    // Pairs the nth write to the high register with the nth write to the low one, so a write
    // without a partner is dropped. The address is high << 7 | low >> 9, the inverse of how the
    // sample-change test loads the position: 5020 is high 39 and low 28 << 9 = 14336, and 39 << 7
    // | 14336 >> 9 gives 5020 back.
    const std::vector<uint16_t> high = card.writesTo(voice, highRegister);
    const std::vector<uint16_t> low = card.writesTo(voice, static_cast<uint8_t>(highRegister + 1));
    std::vector<uint32_t> addresses;
    for (size_t i = 0; i < std::min(high.size(), low.size()); ++i) {
        addresses.push_back(static_cast<uint32_t>(high[i]) << 7 | low[i] >> 9);
    }
    return addresses;
}

TEST_F(CardLayerTest, InitCardBuildsTheFrequencyTable) {
    InitCard();
    // The table is indexed by period and falls as the period rises: halving 428 to 214 doubles 276
    // to 552. Periods below 108 give 0, and 908 gives the same 130 as 907.
    const std::vector<std::pair<int, uint16_t>> expected = {{107, 0},   {108, 1094}, {113, 1045}, {214, 552},
                                                            {428, 276}, {856, 138},  {907, 130},  {908, 130}};
    for (const auto& [period, frequency] : expected) EXPECT_EQ(FrequencyTable[period], frequency) << period;
}

TEST_F(CardLayerTest, InitCardResetsTheCardAndSilencesTwentyVoices) {
    InitCard();
    std::vector<uint16_t> resets;
    // Register 4Ch must get 0, 1 and 7 in that order, and every write to register 0Eh must carry
    // D3h, whichever voice is selected.
    for (const RegisterWrite& w : card.writes) {
        if (w.reg == 0x4C) resets.push_back(w.value);
        if (w.reg == 0x0E) {
            EXPECT_EQ(w.value, 0xD3);
        }
    }
    EXPECT_EQ(resets, (std::vector<uint16_t>{0x00, 0x01, 0x07}));
    // All 32 voices are stopped once with 03h, but only the first 20 get a ramp rate and the level
    // 4E20h.
    for (uint8_t voice = 0; voice < 32; ++voice) {
        EXPECT_EQ(card.writesTo(voice, kVoiceControl), std::vector<uint16_t>{0x03}) << int{voice};
        const bool played = voice < 20;
        EXPECT_EQ(card.writesTo(voice, kRampRate).size(), played ? 1u : 0u) << int{voice};
        EXPECT_EQ(card.writesTo(voice, kCurrentVolume),
                  played ? std::vector<uint16_t>{0x4E20} : std::vector<uint16_t>{});
    }
}

struct VolumeCase {
    uint16_t masterVolume;
    uint16_t volume;
    int index;
};

TEST_F(CardLayerTest, ChannelVolumeIsScaledByTheMasterVolumeRoundingHalvesUp) {
    // The index is volume times master volume over 64, rounded half up. 63 at master 32 is 31.5
    // and gives 32, 40 at 48 is exactly 30, and at master 1 a volume of 32 is 0.5 and gives 1
    // while 31 gives 0.
    const std::vector<VolumeCase> cases = {{64, 63, 63}, {64, 0, 0}, {32, 63, 32}, {32, 1, 1}, {48, 40, 30},
                                           {1, 63, 1},   {1, 31, 0}, {1, 32, 1},   {0, 63, 0}};
    for (const VolumeCase& c : cases) {
        StoreMasterVolume(c.masterVolume);
        EXPECT_EQ(CardVolume(c.volume), VolumeTable[c.index]) << c.masterVolume << " " << c.volume;
    }
}

class OutputPhaseTest : public PlayerTest {
  protected:
    // Every channel plays sample 1 from card address 1000, with its end 400 and its loop start 100
    // bytes past that, at volume 63 and frequency 276, the table value for period 428. Sample 2
    // sits at 5000, so a change to it shows in every address the voice gets.
    void SetUp() override {
        PlayerState.channelCount = 4;
        SampleTable.dramAddress[0] = 1000;
        SampleTable.dramAddress[1] = 5000;
        for (ChannelState& c : PlayerState.channels) {
            c.sampleNumber = 1;
            c.previousSample = 1;
            c.sampleAddress = 1000;
            c.endOffset = 400;
            c.loopStart = 100;
            c.volume = 63;
            c.previousVolume = 63;
            c.frequency = 276;
            c.voiceMode = 8;
        }
    }

    // Names sample 2, with end offset 300, on channel k without a note (trigger 1); callers set
    // trigger 2 for a note restart.
    ChannelState& changeToSampleTwo(int k) {
        ChannelState& c = channel(k);
        c.previousSample = 1;
        c.sampleNumber = 2;
        c.sampleAddress = 5000;
        c.endOffset = 300;
        c.trigger = 1;
        return c;
    }
};

TEST_F(OutputPhaseTest, RampDownFadesOnlyTheVoicesAboutToMove) {
    channel(0).trigger = 2;
    changeToSampleTwo(1);
    channel(2).trigger = 1;
    channel(3).sampleOffset = 256;
    // Channel 0 restarts, 1 changes sample and 3 has a pending offset, while 2 only names its own
    // sample again, so 2 is the one voice left at its volume.
    RampDownVoices();
    for (const uint8_t voice : {0, 1, 3}) {
        // The fade runs between 4Eh and DFh, the high bytes of the silent level 4E20h and of
        // volume 63's DF80h, and previousVolume drops to 0 to match.
        EXPECT_EQ(card.writesTo(voice, kVolumeControl), (std::vector<uint16_t>{0x03, 0x40})) << int{voice};
        EXPECT_EQ(card.writesTo(voice, kRampStart), std::vector<uint16_t>{0x4E}) << int{voice};
        EXPECT_EQ(card.writesTo(voice, kRampEnd), std::vector<uint16_t>{0xDF}) << int{voice};
        EXPECT_EQ(channel(voice).previousVolume, 0) << int{voice};
    }
    EXPECT_TRUE(card.writesTo(2, kVolumeControl).empty());
    EXPECT_EQ(channel(2).previousVolume, 63);
}

TEST_F(OutputPhaseTest, RestartWithANewSamplePlacesTheVoiceAndStartsItAfterAllAreProgrammed) {
    ChannelState& c = changeToSampleTwo(0);
    c.trigger = 2;
    c.sampleOffset = 20;
    c.previousVolume = 0;
    UpdateVoices();
    // The current address is the new start plus the offset (5000 + 20), the end is 5000 + 300 and
    // the loop start 5000 + 100. The voice is stopped twice with 03h before mode 8 starts it, and
    // the volume ramps up from 4Eh to DFh because previousVolume is 0.
    EXPECT_EQ(Addresses(card, 0, kCurrentHigh), std::vector<uint32_t>{5020});
    EXPECT_EQ(Addresses(card, 0, kEndHigh), std::vector<uint32_t>{5300});
    EXPECT_EQ(Addresses(card, 0, kStartHigh), std::vector<uint32_t>{5100});
    EXPECT_EQ(card.writesTo(0, kVoiceControl), (std::vector<uint16_t>{0x03, 0x03, 0x08}));
    EXPECT_EQ(card.writesTo(0, kVolumeControl), (std::vector<uint16_t>{0x03, 0x00}));
    EXPECT_EQ(card.writesTo(0, kRampStart), std::vector<uint16_t>{0x4E});
    EXPECT_EQ(card.writesTo(0, kRampEnd), std::vector<uint16_t>{0xDF});
    EXPECT_EQ(card.writesTo(0, kFrequency), std::vector<uint16_t>{276});
    // The voice starts only after every channel's frequency is written.
    size_t lastFrequency = 0, start = 0;
    for (size_t i = 0; i < card.writes.size(); ++i) {
        if (card.writes[i].reg == kFrequency) lastFrequency = i;
        if (card.writes[i].voice == 0 && card.writes[i].reg == kVoiceControl) start = i;
    }
    EXPECT_GT(start, lastFrequency);
    // The update consumes the pending trigger and the offset.
    EXPECT_EQ(c.trigger, 0);
    EXPECT_EQ(c.sampleOffset, 0);
}

// The voice may hold no sample's loop and end (after the card's reset) or another's, so they are
// written on every restart.
TEST_F(OutputPhaseTest, RestartOfTheSameSampleWritesItsLoopAndEndAgain) {
    channel(0).trigger = 2;
    UpdateVoices();
    // For the same sample 1, the current address is 1000, the end 1000 + 400 and the loop 1000 +
    // 100, with the same stop, stop, start writes as for a new sample.
    EXPECT_EQ(Addresses(card, 0, kCurrentHigh), std::vector<uint32_t>{1000});
    EXPECT_EQ(Addresses(card, 0, kEndHigh), std::vector<uint32_t>{1400});
    EXPECT_EQ(Addresses(card, 0, kStartHigh), std::vector<uint32_t>{1100});
    EXPECT_EQ(card.writesTo(0, kVoiceControl), (std::vector<uint16_t>{0x03, 0x03, 0x08}));
}

struct SampleChangeCase {
    const char* name;
    uint8_t previousSample;
    uint32_t playPosition;  // card address the voice has reached
    uint16_t pendingOffset;
    uint32_t expectedAddress;
};

TEST_F(OutputPhaseTest, SampleChangeWithoutNoteCarriesThePositionIntoTheNewSample) {
    // The new position keeps the distance into the old sample, so 1120 − 1000 = 120 gives 5120. It
    // is held at the new sample's last byte, 5299, once that distance reaches its end offset of
    // 300. A pending offset replaces the distance, and with no previous sample the voice starts at
    // 5000.
    const std::vector<SampleChangeCase> cases = {
        {"same distance", 1, 1120, 0, 5120},    {"at the new end", 1, 1300, 0, 5299},
        {"past the new end", 1, 1350, 0, 5299}, {"pending offset wins", 1, 1120, 7, 5007},
        {"no sample before", 0, 1120, 0, 5000},
    };
    for (const SampleChangeCase& sc : cases) {
        SetUp();
        card.clearLog();
        ChannelState& c = changeToSampleTwo(0);
        c.previousSample = sc.previousSample;
        c.sampleOffset = sc.pendingOffset;
        // Splits the address the way Addresses joins it: the high word is address >> 7, and the
        // low word is the remaining 7 bits shifted up by 9.
        card.position[0] = {static_cast<uint16_t>(sc.playPosition >> 7),
                            static_cast<uint16_t>((sc.playPosition & 0x7F) << 9)};
        UpdateVoices();
        EXPECT_EQ(Addresses(card, 0, kCurrentHigh), std::vector<uint32_t>{sc.expectedAddress}) << sc.name;
        EXPECT_EQ(Addresses(card, 0, kEndHigh), std::vector<uint32_t>{5300}) << sc.name;
        // Unlike a note restart, the voice is only started with 08h, with no 03h stops before it.
        EXPECT_EQ(card.writesTo(0, kVoiceControl), std::vector<uint16_t>{0x08}) << sc.name;
    }
}

TEST_F(OutputPhaseTest, SampleNamedAgainWithoutNoteDropsAPendingOffset) {
    channel(0).trigger = 1;
    channel(0).sampleOffset = 512;
    UpdateVoices();
    // Sample 1 is already playing, so an offset of 512 is neither applied nor kept.
    EXPECT_TRUE(card.writesTo(0, kCurrentHigh).empty());
    EXPECT_TRUE(card.writesTo(0, kVoiceControl).empty());
    EXPECT_EQ(channel(0).sampleOffset, 0);
}

TEST_F(OutputPhaseTest, OffsetWithoutNoteMovesThePlayingVoice) {
    channel(0).sampleOffset = 512;
    UpdateVoices();
    // With no trigger, the offset moves the current address to 1000 + 512 without restarting the
    // voice.
    EXPECT_EQ(Addresses(card, 0, kCurrentHigh), std::vector<uint32_t>{1512});
    EXPECT_TRUE(card.writesTo(0, kVoiceControl).empty());
}

TEST_F(OutputPhaseTest, VolumeIsWrittenDirectlyWhenTheHighByteStaysAndRampedOtherwise) {
    channel(0).previousVolume = 63;
    channel(0).volume = 62;  // DF80h to DF30h
    channel(1).previousVolume = 40;
    channel(1).volume = 50;
    UpdateVoices();
    // Volumes 63 and 62 share the high byte DFh, so the level goes straight to the current volume
    // register and the ramp is only stopped with 03h. Volumes 40 and 50 differ in the high byte,
    // so channel 1 gets an upward ramp (00h) between their high bytes and no direct write.
    EXPECT_EQ(card.writesTo(0, kCurrentVolume), std::vector<uint16_t>{0xDF30});
    EXPECT_EQ(card.writesTo(0, kVolumeControl), std::vector<uint16_t>{0x03});
    EXPECT_EQ(card.writesTo(1, kVolumeControl), (std::vector<uint16_t>{0x03, 0x00}));
    EXPECT_EQ(card.writesTo(1, kRampStart),
              std::vector<uint16_t>{static_cast<uint16_t>(VolumeTable[40] >> 8)});
    EXPECT_EQ(card.writesTo(1, kRampEnd), std::vector<uint16_t>{static_cast<uint16_t>(VolumeTable[50] >> 8)});
    EXPECT_TRUE(card.writesTo(1, kCurrentVolume).empty());
}

TEST_F(OutputPhaseTest, UpdateLeavesSubTickAtTwoToTheChannelCount) {
    for (const uint16_t channels : {4, 6, 8}) {
        PlayerState.channelCount = channels;
        UpdateVoices();
        // With 4, 6 and 8 channels this leaves 16, 64 and 256.
        EXPECT_EQ(PlayerState.subTick, 1 << channels);
    }
}

TEST_F(CardLayerTest, StopPlaybackGivesTheTimerBackAndStopsTheVoices) {
    ModuleBuilder module;
    start(module);
    // start installs TimerHandler on vector 8, sets divisor 1209 and writes 01h to the mix control
    // port.
    EXPECT_EQ(machine.cpu.vector(8), &TimerHandler);
    EXPECT_EQ(machine.sound.pit().divisor(), 1209u);
    EXPECT_EQ(card.mixControl, std::vector<uint8_t>{0x01});
    card.clearLog();
    StopPlayback();
    // StopPlayback restores the vector saved at start and puts divisor 65536 back. It writes 03h
    // to the mix control and stops voices 0 to 19 and their volume ramps with 03h.
    EXPECT_NE(machine.cpu.vector(8), &TimerHandler);
    EXPECT_EQ(machine.cpu.vector(8), PlayerState.previousTimerVector);
    EXPECT_EQ(machine.sound.pit().divisor(), 65536u);
    EXPECT_EQ(card.mixControl, (std::vector<uint8_t>{0x01, 0x03}));
    for (uint8_t voice = 0; voice < 20; ++voice) {
        EXPECT_EQ(card.writesTo(voice, kVoiceControl), std::vector<uint16_t>{0x03});
        EXPECT_EQ(card.writesTo(voice, kVolumeControl), std::vector<uint16_t>{0x03});
    }
}

}  // namespace
}  // namespace music_test
