// Modules that once left a voice silent or playing the wrong bytes, played through the card model
// as the program plays them: the addresses channel 0's voice holds just after the note looked at,
// what the card's memory holds there, and whether the next frames of sound are heard.
#include <gtest/gtest.h>

#include "music/sounding_player.h"

namespace music_test {
namespace {

constexpr uint16_t kC2 = 428;
constexpr int kAudible = 1000;
constexpr int64_t kListen = 20'000'000;  // 20 ms

// A module whose channel 0 plays C with sample 1 on row 0.
ModuleBuilder OneNote(uint16_t sampleWords) {
    ModuleBuilder module;
    module.samples = {Sample(sampleWords)};
    module.setCell(0, 0, 0, {1, kC2, 0, 0});
    return module;
}

void SwitchToAModuleThatSharesItsSampleNumbers(SoundingPlayerTest& t) {
    t.writeModule(OneNote(500), "first.mod");
    t.writeModule(OneNote(300), "second.mod");
    t.start("first.mod");
    t.runTicks(12);
    t.switchTo("second.mod");
    t.runTicks(1);
}

// Named without a note, the sample starts the voice where it stands; the tone portamento then gives
// it the pitch it had before the switch.
void SwitchToASampleNamedWithoutANote(SoundingPlayerTest& t) {
    ModuleBuilder second;
    second.samples = {Sample(300)};
    second.setCell(0, 0, 0, {1, 0, 0xC, 0x30});
    second.setCell(0, 1, 0, {0, kC2, 0x3, 0x08});
    t.writeModule(OneNote(500), "first.mod");
    t.writeModule(second, "second.mod");
    t.start("first.mod");
    t.runTicks(12);
    t.switchTo("second.mod");
    t.runTicks(8);
}

// ED6 at speed 6 never comes, so sample 2 is named but never played; then a note of sample 2.
void NoteDelayThatNeverComesThenTheSameSample(SoundingPlayerTest& t) {
    ModuleBuilder module;
    module.samples = {Sample(100), Sample(300)};
    module.setCell(0, 0, 0, {1, kC2, 0, 0});
    module.setCell(0, 1, 0, {2, kC2, 0xE, 0xD6});
    module.setCell(0, 2, 0, {2, kC2, 0, 0});
    t.writeModule(module, "song.mod");
    t.start("song.mod");
    t.runTicks(13);
}

// Sample 1 has 200 bytes and a loop from byte 300; sample 2 lies behind it in the card.
void LoopStartingPastTheEnd(SoundingPlayerTest& t) {
    ModuleBuilder module;
    module.samples = {Sample(100, 150, 10), Sample(300)};
    module.setCell(0, 0, 0, {1, kC2, 0, 0});
    t.writeModule(module, "song.mod");
    t.start("song.mod");
    t.runTicks(1);
}

std::vector<uint8_t> KnownBytes() {
    return Ramp(64, 10, 3);
}

void OneWordSampleBeforeASampleWithKnownBytes(SoundingPlayerTest& t) {
    ModuleBuilder module;
    module.samples = {SampleWithData({0x55, 0x66}), SampleWithData(KnownBytes())};
    module.setCell(0, 0, 0, {2, kC2, 0, 0});
    t.writeModule(module, "song.mod");
    t.start("song.mod");
    t.runTicks(1);
}

// The first module breaks to row 16 on its first row; the switch comes on the next tick.
void SwitchRightAfterAPatternBreak(SoundingPlayerTest& t) {
    ModuleBuilder breaking = OneNote(500);
    breaking.setCell(0, 0, 1, {0, 0, 0xD, 0x16});
    ModuleBuilder second;
    second.samples = {Sample(100), Sample(300)};
    second.setCell(0, 0, 0, {1, kC2, 0, 0});
    second.setCell(0, 16, 0, {2, kC2, 0, 0});
    t.writeModule(breaking, "first.mod");
    t.writeModule(second, "second.mod");
    t.start("first.mod");
    t.runTicks(1);
    t.switchTo("second.mod");
    t.runTicks(1);
}

struct WholePlayerCase {
    const char* name;
    void (*play)(SoundingPlayerTest&);
    VoiceAddresses voice;            // channel 0's voice just after the note
    std::vector<uint8_t> heldBytes;  // the card's memory from the voice's loop start; empty: not looked at
};

void PrintTo(const WholePlayerCase& c, std::ostream* os) {
    *os << c.name;
}

// Samples lie in the card from address 0, each followed by a copy of its last byte.
const std::vector<WholePlayerCase> kCases = {
    {"SwitchToAModuleThatSharesItsSampleNumbers",
     SwitchToAModuleThatSharesItsSampleNumbers,
     {0, 600, false},
     {}},
    {"SwitchToASampleNamedWithoutANote", SwitchToASampleNamedWithoutANote, {0, 600, false}, {}},
    {"NoteDelayThatNeverComesThenTheSameSample",
     NoteDelayThatNeverComesThenTheSameSample,
     {201, 801, false},
     {}},
    {"LoopStartingPastTheEnd", LoopStartingPastTheEnd, {0, 200, false}, {}},
    {"OneWordSampleBeforeASampleWithKnownBytes",
     OneWordSampleBeforeASampleWithKnownBytes,
     {0, 64, false},
     KnownBytes()},
    {"SwitchRightAfterAPatternBreak", SwitchRightAfterAPatternBreak, {0, 200, false}, {}},
};

class WholePlayerTest : public SoundingPlayerTest, public ::testing::WithParamInterface<WholePlayerCase> {};

TEST_P(WholePlayerTest, VoiceHoldsItsSampleAndIsHeard) {
    const WholePlayerCase& c = GetParam();
    c.play(*this);
    const VoiceAddresses held = voice(0);
    EXPECT_EQ(held.loopStart, c.voice.loopStart);
    EXPECT_EQ(held.end, c.voice.end);
    EXPECT_EQ(held.loops, c.voice.loops);
    if (!c.heldBytes.empty()) {
        EXPECT_EQ(cardMemory(held.loopStart, c.heldBytes.size()), c.heldBytes);
    }
    const size_t from = output.frames();
    runFor(kListen);
    EXPECT_GE(output.peak(from, output.frames()), kAudible);
}

INSTANTIATE_TEST_SUITE_P(Faults, WholePlayerTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WholePlayerCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace music_test
