// Each effect on the row tick and the effect ticks of its row, on a one-channel song at speed 6.
#include <gtest/gtest.h>

#include "music/card_tables.h"
#include "music/player_fixture.h"

namespace music_test {
namespace {

using Field = int (*)(const ChannelState&);

// Each reads one ChannelState value, and a case picks one of them through Field.
int Period(const ChannelState& c) {
    return c.period;
}
int Volume(const ChannelState& c) {
    return c.volume;
}
int Trigger(const ChannelState& c) {
    return c.trigger;
}
int SampleOffset(const ChannelState& c) {
    return c.sampleOffset;
}
// The frequency, given as the period whose frequency it is (0 for none).
int Frequency(const ChannelState& c) {
    return c.frequency;
}

// Cells for successive rows, the value to watch, and what that value should be on each of the last
// row's six ticks.
struct EffectCase {
    const char* name;
    std::vector<Cell> rows;  // channel 0 of rows 0, 1, ...; the last row is looked at
    Field field;
    std::vector<int> expected;  // after the row tick and after each effect tick of the last row
};

// Lets GoogleTest print a failing case by its name.
void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << c.name;
}

// Sample numbers as cells give them, counting from 1.
constexpr uint8_t kSample = 1;
// Samples 2 to 4 are sample 1 with finetunes -1, -8 and +7; sample 5 has no data.
constexpr uint8_t kFinetuneMinus1 = 2;
constexpr uint8_t kFinetuneMinus8 = 3;
constexpr uint8_t kFinetunePlus7 = 4;
constexpr uint8_t kEmptySample = 5;
// The tone portamento cases slide between these two periods, which are 47 apart. At speed 0Ah that
// takes five effect ticks, and the last tick is clamped from 388 to 381.
constexpr uint16_t kC2 = 428;
constexpr uint16_t kD2 = 381;
// The volume each note starts at, which is where every volume case begins.
constexpr uint16_t kSampleVolume = 40;
// Bytes in each sample with data, so an offset of 2000 or more is past its end.
constexpr uint16_t kSampleBytes = 2000;

// Parameters are two nibbles, x and y. Arpeggio 37h on 428 adds 3 and 7 semitones (360, 285).
// Portamento 04h takes 4 off per effect tick. Portamento down 20h from 808 reaches 840 and then
// stops at 856. Slide 1Fh under effects 5 and 6 changes the volume by 1 − 15 = −14 per tick from
// 40, while under effect A only the up nibble counts. Offset 02h is 2 × 256 = 512 bytes, and 10h
// gives 4096, past 2000, so the offset becomes 1999.
const std::vector<EffectCase> kEffectCases = {
    {"NoEffectKeepsTheNote", {{kSample, kC2, 0x0, 0x00}}, Frequency, {428, 428, 428, 428, 428, 428}},
    {"ArpeggioCyclesNotePlusXPlusY", {{kSample, kC2, 0x0, 0x37}}, Frequency, {428, 360, 285, 428, 360, 285}},
    {"ArpeggioStopsAtTheHighestNote", {{kSample, 120, 0x0, 0x37}}, Frequency, {120, 113, 113, 120, 113, 113}},
    {"ArpeggioAfterANoteCutTakesTheHighestNote",
     {{kSample, kC2, 0xE, 0xC1}, {0, 0, 0x0, 0x37}},
     Frequency,
     {0, 113, 113, 113, 113, 113}},
    // Its base note is the highest whose finetune-0 period is not below 431 (C at finetune -1): B.
    {"ArpeggioForFinetuneMinus1SoundsASemitoneLow",
     {{kFinetuneMinus1, kC2, 0x0, 0x37}},
     Frequency,
     {431, 384, 305, 457, 384, 305}},
    {"PortamentoUpSubtractsEachTick", {{kSample, kC2, 0x1, 0x04}}, Period, {428, 424, 420, 416, 412, 408}},
    {"PortamentoUpStopsAtTheHighestNote",
     {{kSample, 120, 0x1, 0xFF}},
     Period,
     {120, 113, 113, 113, 113, 113}},
    {"PortamentoUpFromPeriodZeroJumpsToTheHighestNote",
     {{kSample, kC2, 0xE, 0xC1}, {0, 0, 0x1, 0x01}},
     Period,
     {0, 113, 113, 113, 113, 113}},
    {"PortamentoDownStopsAtTheLowestNote",
     {{kSample, 808, 0x2, 0x20}},
     Period,
     {808, 840, 856, 856, 856, 856}},
    {"PortamentoDownStopsAtTheLowestNoteOfItsFinetune",
     {{kFinetuneMinus8, 808, 0x2, 0x20}},
     Period,
     {856, 888, 907, 907, 907, 907}},
    {"PortamentoUpStopsAtTheHighestNoteOfItsFinetune",
     {{kFinetunePlus7, 120, 0x1, 0xFF}},
     Period,
     {114, 108, 108, 108, 108, 108}},
    {"TonePortamentoSlidesToTheNoteAndStops",
     {{kSample, kC2, 0x0, 0x00}, {0, kD2, 0x3, 0x0A}},
     Period,
     {428, 418, 408, 398, 388, 381}},
    {"TonePortamentoSlidesToALowerNoteAndStops",
     {{kSample, kD2, 0x0, 0x00}, {0, kC2, 0x3, 0x0A}},
     Period,
     {381, 391, 401, 411, 421, 428}},
    {"TonePortamentoNoteDoesNotRestart",
     {{kSample, kC2, 0x0, 0x00}, {0, kD2, 0x3, 0x0A}},
     Trigger,
     {0, 0, 0, 0, 0, 0}},
    {"TonePortamentoZeroKeepsTheLastSpeed",
     {{kSample, kC2, 0x0, 0x00}, {0, kD2, 0x3, 0x04}, {0, 0, 0x3, 0x00}},
     Period,
     {408, 404, 400, 396, 392, 388}},
    {"VolumeSlideWithPortamentoSlidesXMinusY",
     {{kSample, kC2, 0x0, 0x00}, {0, kD2, 0x3, 0x04}, {0, 0, 0x5, 0x1F}},
     Volume,
     {40, 26, 12, 0, 0, 0}},
    {"VolumeSlideWithPortamentoUsesTheLastSpeed",
     {{kSample, kC2, 0x0, 0x00}, {0, kD2, 0x3, 0x04}, {0, 0, 0x5, 0x1F}},
     Period,
     {408, 404, 400, 396, 392, 388}},
    {"VolumeSlideWithPortamentoBeforeAnyHasSpeedZero",
     {{kSample, kC2, 0x0, 0x00}, {0, kD2, 0x5, 0x00}},
     Period,
     {428, 428, 428, 428, 428, 428}},
    {"VibratoRaisesFirstFromPosition4TimesSpeed",
     {{kSample, kC2, 0x4, 0x48}},
     Frequency,
     {428, 422, 417, 414, 413, 414}},
    {"VibratoLeavesThePeriod", {{kSample, kC2, 0x4, 0x48}}, Period, {428, 428, 428, 428, 428, 428}},
    {"VibratoDepth15MovesAtMost29", {{kSample, kC2, 0x4, 0x4F}}, Frequency, {428, 417, 407, 401, 399, 401}},
    {"VibratoStopsAtTheLowestNoteOfItsFinetune",
     {{kFinetuneMinus8, 856, 0x4, 0x8F}},
     Frequency,
     {907, 886, 878, 886, 907, 907}},
    {"VibratoStopsAtTheHighestNoteOfItsFinetune",
     {{kFinetunePlus7, 113, 0x4, 0x8F}},
     Frequency,
     {108, 108, 108, 108, 108, 129}},
    {"NoteStartResetsTheVibrato",
     {{kSample, kC2, 0x4, 0x48}, {kSample, kC2, 0x4, 0x48}},
     Frequency,
     {428, 422, 417, 414, 413, 414}},
    {"NoteDelayResetsTheVibrato",
     {{kSample, kC2, 0x4, 0x48}, {0, kC2, 0xE, 0xD1}, {0, 0, 0x4, 0x48}},
     Frequency,
     {428, 422, 417, 414, 413, 414}},
    {"VibratoWithoutDepthKeepsTheLastDepth",
     {{kSample, kC2, 0x4, 0x48}, {0, 0, 0x4, 0x20}},
     Frequency,
     {414, 415, 417, 420, 422, 425}},
    {"VibratoWithoutSpeedKeepsTheLastSpeed",
     {{kSample, kC2, 0x4, 0x48}, {0, 0, 0x4, 0x04}},
     Frequency,
     {414, 423, 425, 428, 431, 433}},
    {"VolumeSlideWithVibratoUsesTheRememberedVibrato",
     {{kSample, kC2, 0x4, 0x48}, {0, 0, 0x6, 0x10}},
     Frequency,
     {414, 417, 422, 428, 434, 439}},
    {"VolumeSlideWithVibratoSlidesXMinusY",
     {{kSample, kC2, 0x4, 0x48}, {0, 0, 0x6, 0x1F}},
     Volume,
     {40, 26, 12, 0, 0, 0}},
    {"EffectSevenEndsAVibratoDetune",
     {{kSample, kC2, 0x4, 0x48}, {0, 0, 0x7, 0x00}},
     Frequency,
     {428, 428, 428, 428, 428, 428}},
    {"RowWithoutEffectKeepsTheVibratoDetune",
     {{kSample, kC2, 0x4, 0x48}, {0, 0, 0x0, 0x00}},
     Frequency,
     {414, 414, 414, 414, 414, 414}},
    {"NoteCutRowKeepsTheVibratoDetune",
     {{kSample, kC2, 0x4, 0x48}, {0, 0, 0xE, 0xC5}},
     Frequency,
     {414, 414, 414, 414, 414, 0}},
    {"NoteDelayRowKeepsTheVibratoDetuneUntilTheNote",
     {{kSample, kC2, 0x4, 0x48}, {0, 0, 0xE, 0xD3}},
     Frequency,
     {414, 414, 414, 428, 428, 428}},
    {"SampleOffsetIsPendingForOneTick", {{kSample, kC2, 0x9, 0x02}}, SampleOffset, {512, 0, 0, 0, 0, 0}},
    {"SampleOffsetPastTheEndStartsAtTheLastByte",
     {{kSample, kC2, 0x9, 0x10}},
     SampleOffset,
     {kSampleBytes - 1, 0, 0, 0, 0, 0}},
    {"SampleOffsetOnASampleWithoutDataIsZero",
     {{kEmptySample, kC2, 0x9, 0x02}},
     SampleOffset,
     {0, 0, 0, 0, 0, 0}},
    {"VolumeSlideUpWinsOverDown", {{kSample, kC2, 0xA, 0x1F}}, Volume, {40, 41, 42, 43, 44, 45}},
    {"VolumeSlideDownStopsAtZero", {{kSample, kC2, 0xA, 0x0F}}, Volume, {40, 25, 10, 0, 0, 0}},
    {"SetVolume", {{kSample, kC2, 0xC, 0x20}}, Volume, {32, 32, 32, 32, 32, 32}},
    {"SetVolume64AndAboveGives63", {{kSample, kC2, 0xC, 0x40}}, Volume, {63, 63, 63, 63, 63, 63}},
    {"FineSlideUpChangesThePeriodOnTheRowTick",
     {{kSample, kC2, 0xE, 0x14}},
     Period,
     {424, 424, 424, 424, 424, 424}},
    {"FineSlideUpIsNotHeardInItsRow", {{kSample, kC2, 0xE, 0x14}}, Frequency, {428, 428, 428, 428, 428, 428}},
    {"FineSlideDownChangesThePeriodOnTheRowTick",
     {{kSample, kC2, 0xE, 0x24}},
     Period,
     {432, 432, 432, 432, 432, 432}},
    {"FineSlideIsHeardAtTheNextRefresh",
     {{kSample, kC2, 0xE, 0x24}, {0, 0, 0x8, 0x00}},
     Frequency,
     {432, 432, 432, 432, 432, 432}},
    {"RetriggerEveryThirdTick", {{kSample, kC2, 0xE, 0x93}}, Trigger, {2, 0, 0, 2, 0, 0}},
    {"RetriggerEveryTick", {{kSample, kC2, 0xE, 0x91}}, Trigger, {2, 2, 2, 2, 2, 2}},
    {"RetriggerEverySecondTick", {{kSample, kC2, 0xE, 0x92}}, Trigger, {2, 0, 2, 0, 2, 0}},
    {"RetriggerZeroNever", {{kSample, kC2, 0xE, 0x90}}, Trigger, {2, 0, 0, 0, 0, 0}},
    {"FineVolumeUp", {{kSample, kC2, 0xE, 0xA5}}, Volume, {45, 45, 45, 45, 45, 45}},
    {"FineVolumeDown", {{kSample, kC2, 0xE, 0xB5}}, Volume, {35, 35, 35, 35, 35, 35}},
    {"NoteCutAtTick2", {{kSample, kC2, 0xE, 0xC2}}, Frequency, {428, 428, 0, 0, 0, 0}},
    {"NoteCutZeroNever", {{kSample, kC2, 0xE, 0xC0}}, Frequency, {428, 428, 428, 428, 428, 428}},
    {"NoteDelayStartsTheNoteAtTick2", {{kSample, kC2, 0xE, 0xD2}}, Trigger, {0, 0, 2, 0, 0, 0}},
    {"NoteDelayHoldsTheFrequencyUntilTheNote",
     {{kSample, kC2, 0xE, 0xD2}},
     Frequency,
     {0, 0, 428, 428, 428, 428}},
    {"NoteDelayZeroKeepsTheNoteFromPlaying", {{kSample, kC2, 0xE, 0xD0}}, Trigger, {0, 0, 0, 0, 0, 0}},
    {"NoteDelayWithoutANoteRestartsTheLastNote",
     {{kSample, kC2, 0x0, 0x00}, {0, 0, 0xE, 0xD2}},
     Trigger,
     {0, 0, 2, 0, 0, 0}},
    {"SampleWithoutNoteIsNamedNotRestarted", {{kSample, 0, 0x0, 0x00}}, Trigger, {1, 0, 0, 0, 0, 0}},
    {"NoteRestartsTheVoice", {{kSample, kC2, 0x0, 0x00}}, Trigger, {2, 0, 0, 0, 0, 0}},
};

// Runs once for each EffectCase, named after the case.
class EffectTest : public PlayerTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectTest, FieldAfterEachTickOfTheRow) {
    const EffectCase& c = GetParam();
    ModuleBuilder module;
    // Samples 1 to 4 differ only in finetune. The nibble is read as signed four bits, so 0Fh is
    // −1, 08h is −8 and 07h is +7.
    for (const uint8_t finetune : {0x00, 0x0F, 0x08, 0x07}) {
        // Lengths are given in words, hence kSampleBytes / 2.
        module.samples.push_back(Sample(kSampleBytes / 2));
        module.samples.back().finetune = finetune;
    }
    // Sample 5 has no data, for the offset case on an empty sample.
    module.samples.push_back(Sample(0));
    for (SampleSpec& sample : module.samples) sample.volume = kSampleVolume;
    // Row r of the case becomes row r of channel 0.
    for (size_t row = 0; row < c.rows.size(); ++row) module.setCell(0, static_cast<int>(row), 0, c.rows[row]);
    start(module);
    // At speed 6 each earlier row takes six ticks, so this stops just before the last row's row
    // tick; with two rows it runs 6 ticks.
    runTicks(6 * static_cast<int>(c.rows.size() - 1));
    std::vector<int> seen;
    for (size_t tick = 0; tick < c.expected.size(); ++tick) {
        // The first tick run here is the row tick and the next five are its effect ticks, one for
        // each expected value.
        runTicks(1);
        seen.push_back(c.field(channel(0)));
    }
    std::vector<int> expected = c.expected;
    // Frequency cases are written as periods and mapped through the table here, so a period of 0
    // is compared with FrequencyTable[0].
    if (c.field == Frequency) {
        for (int& period : expected) period = FrequencyTable[period];
    }
    EXPECT_EQ(seen, expected);
}

// The name lambda makes each case a named test, so every name must be unique and made only of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Effects, EffectTest, ::testing::ValuesIn(kEffectCases),
                         [](const ::testing::TestParamInfo<EffectCase>& info) { return info.param.name; });

}  // namespace
}  // namespace music_test
