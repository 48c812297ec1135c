/*
 * Checks the module loader through load() and LoadModule. Results are read from SampleTable and
 * PlayerState, from the recording card's DRAM and pan writes, and from the fixture's DOS memory
 * and open files. The failure cases show the loader's order: header fields and pans first, then
 * the pattern block, then a scratch block, and only then sample bytes to the card, so an error
 * leaves the earlier steps in place. Tests that load in a loop call FreeModule between loads.
 */
#include <gtest/gtest.h>

#include "music/music_control.h"
#include "music/player_fixture.h"
#include "music/player_state.h"
#include "pc/platform.h"

namespace music_test {
namespace {

constexpr uint8_t kPanRegister = 0x0C;

using LoaderTest = PlayerTest;

TEST_F(LoaderTest, SamplesLieBackToBackInCardMemoryEachFollowedByItsLastByte) {
    ModuleBuilder module;
    module.samples = {SampleWithData(Ramp(100, 1, 1)), SampleWithData(Ramp(50, 200, -1))};
    writeModule(module);
    ASSERT_TRUE(load());

    // Sample 0 fills 0..99 and its last byte is copied to 100. Sample 1 fills 101..150 with its
    // copy at 151, so the cursor ends at 152 after 100 + 1 + 50 + 1 byte writes.
    EXPECT_EQ(SampleTable.dramAddress[0], 0u);
    EXPECT_EQ(SampleTable.dramAddress[1], 101u);
    EXPECT_EQ(SampleTable.length[0], 100);
    EXPECT_EQ(SampleTable.length[1], 50);
    EXPECT_EQ(PlayerState.dramCursor, 152u);
    const std::vector<uint8_t> first(card.dram.begin(), card.dram.begin() + 100);
    const std::vector<uint8_t> second(card.dram.begin() + 101, card.dram.begin() + 151);
    EXPECT_EQ(first, module.samples[0].data);
    EXPECT_EQ(second, module.samples[1].data);
    EXPECT_EQ(card.dram[100], card.dram[99]);
    EXPECT_EQ(card.dram[151], card.dram[150]);
    EXPECT_EQ(card.dramWrites, 152u);
    EXPECT_EQ(PlayerState.errorCode, 0);
    // After a successful load the scratch block is freed and the file is closed.
    EXPECT_EQ(PlayerState.scratchBlock, 0);
    EXPECT_EQ(machine.dos.files.openFiles(), 0u);
}

struct SignatureCase {
    const char* signature;
    uint16_t channels;
    uint16_t masterVolume;
    uint8_t hasSignature;
    std::vector<uint16_t> pans;
};

class LoaderSignatureTest : public PlayerTest, public ::testing::WithParamInterface<SignatureCase> {};

TEST_P(LoaderSignatureTest, SignatureSetsChannelsVolumeSampleCountAndPans) {
    const SignatureCase& c = GetParam();
    ModuleBuilder module(c.channels);
    module.signature = c.signature;
    // A signature means 31 sample headers and none means 15. The last slot's 8 words, read back as
    // 16 bytes, show that every header was read.
    const int slots = c.hasSignature ? 31 : 15;
    module.samples.resize(slots);
    module.samples.back().lengthWords = 8;
    module.setCell(0, 0, 0, {1, 428, 0xC, 0x20});
    writeModule(module);
    ASSERT_TRUE(load());

    EXPECT_EQ(PlayerState.channelCount, c.channels);
    EXPECT_EQ(PlayerState.masterVolume, c.masterVolume);
    EXPECT_EQ(PlayerState.hasSignature, c.hasSignature);
    EXPECT_EQ(SampleTable.length[slots - 1], 16);
    const uint8_t* patterns = pc::DosBlock(PlayerState.patternBlock);
    // The first cell (sample 1, period 428 = 1ACh, effect C with 20h) is held as the bytes 01h ACh
    // 1Ch 20h.
    EXPECT_EQ(std::vector<uint8_t>(patterns, patterns + 4), (std::vector<uint8_t>{0x01, 0xAC, 0x1C, 0x20}));
    std::vector<uint16_t> pans;
    for (uint8_t voice = 0; voice < 8; ++voice) {
        for (const uint16_t pan : card.writesTo(voice, kPanRegister)) pans.push_back(pan);
    }
    EXPECT_EQ(pans, c.pans);
}

// Four channels keep master volume 64, six get 48 and eight get 32. An empty signature loads as
// four channels without a signature.
INSTANTIATE_TEST_SUITE_P(AllSignatures, LoaderSignatureTest,
                         ::testing::Values(SignatureCase{"M.K.", 4, 64, 1, {6, 9, 9, 6}},
                                           SignatureCase{"FLT4", 4, 64, 1, {6, 9, 9, 6}},
                                           SignatureCase{"6CHN", 6, 48, 1, {6, 6, 9, 9, 9, 6}},
                                           SignatureCase{"8CHN", 8, 32, 1, {6, 6, 9, 9, 9, 9, 6, 6}},
                                           SignatureCase{"OCTA", 8, 32, 1, {6, 6, 9, 9, 9, 9, 6, 6}},
                                           SignatureCase{"", 4, 64, 0, {6, 9, 9, 6}}));

TEST_F(LoaderTest, LoopsCountWordsWithASignatureAndBytesWithout) {
    for (const char* signature : {"M.K.", ""}) {
        ModuleBuilder module;
        module.signature = signature;
        module.samples = {Sample(100, 10, 20)};
        writeModule(module);
        ASSERT_TRUE(load());
        // Sample(100, 10, 20) has loop start 10 and loop length 20 in words. Both are doubled to
        // bytes with a signature and taken as bytes without one.
        const uint16_t scale = *signature ? 2 : 1;
        EXPECT_EQ(SampleTable.loopStart[0], 10 * scale) << signature;
        EXPECT_EQ(SampleTable.loopLength[0], 20 * scale) << signature;
        FreeModule();
    }
}

TEST_F(LoaderTest, LoopPastTheSampleEndIsCutAtTheEnd) {
    ModuleBuilder module;
    module.samples = {Sample(100, 80, 50)};
    module.samples[0].finetune = 0x0F;
    module.samples[0].volume = 40;
    writeModule(module);
    ASSERT_TRUE(load());
    // The sample is 200 bytes, so a 100-byte loop from 160 would end at 260; its length is cut to
    // 200 − 160 = 40. Finetune and volume pass through unchanged.
    EXPECT_EQ(SampleTable.loopStart[0], 160);
    EXPECT_EQ(SampleTable.loopLength[0], 40);
    EXPECT_EQ(SampleTable.finetune[0], 0x0F);
    EXPECT_EQ(SampleTable.volume[0], 40);
}

struct LoopCase {
    const char* name;
    uint16_t lengthWords, loopStartWords, loopLengthWords;
    uint16_t loopStart, loopLength;  // bytes
};

TEST_F(LoaderTest, LoopsReachingPastTheEndAreCutAndLoopsStartingThereAreNone) {
    // 32767 words are 65534 bytes, so a 64000-byte loop from 2000 is cut to 65534 − 2000 = 63534.
    // A loop starting at or after the end becomes 0, 0.
    const std::vector<LoopCase> cases = {
        {"starting at the end", 100, 100, 10, 0, 0},
        {"starting past the end", 100, 150, 10, 0, 0},
        {"reaching past 64 KB", 32767, 1000, 32000, 2000, 63534},
    };
    for (const LoopCase& c : cases) {
        ModuleBuilder module;
        module.samples = {Sample(c.lengthWords, c.loopStartWords, c.loopLengthWords)};
        writeModule(module);
        ASSERT_TRUE(load());
        EXPECT_EQ(SampleTable.loopStart[0], c.loopStart) << c.name;
        EXPECT_EQ(SampleTable.loopLength[0], c.loopLength) << c.name;
        FreeModule();
    }
}

// Their bytes are in the file all the same; the next sample's bytes follow them.
TEST_F(LoaderTest, SamplesOfOneOrTwoWordsAreEmptyAndTheirBytesArePassedOver) {
    for (const uint16_t words : {1, 2}) {
        ModuleBuilder module;
        module.samples = {Sample(words), SampleWithData(Ramp(40, 7, 3))};
        writeModule(module);
        ASSERT_TRUE(load());
        EXPECT_EQ(SampleTable.length[0], 0) << words;
        // The empty sample takes no card memory, so sample 1 starts at 0 and the cursor is its 40
        // bytes plus the copied byte.
        EXPECT_EQ(SampleTable.dramAddress[1], 0u) << words;
        EXPECT_EQ(std::vector<uint8_t>(card.dram.begin(), card.dram.begin() + 40), module.samples[1].data)
            << words;
        EXPECT_EQ(PlayerState.dramCursor, 41u) << words;
        FreeModule();
    }
}

TEST_F(LoaderTest, EmptySampleKeepsTheCardAddressOfAnEarlierLoad) {
    ModuleBuilder first;
    first.samples = {Sample(10), Sample(10)};
    writeModule(first);
    ASSERT_TRUE(load());
    FreeModule();
    ModuleBuilder second;
    second.samples = {Sample(10), Sample(0)};
    writeModule(second);
    ASSERT_TRUE(load());
    EXPECT_EQ(SampleTable.length[1], 0);
    // The first load put sample 1 at 20 + 1 = 21, and the empty sample in the second load keeps
    // that address.
    EXPECT_EQ(SampleTable.dramAddress[1], 21u);
}

TEST_F(LoaderTest, FifteenSampleModuleLeavesTheUpperSampleEntriesAlone) {
    ModuleBuilder first;
    first.samples.resize(31);
    first.samples[20] = Sample(30);
    first.samples[20].volume = 33;
    writeModule(first);
    ASSERT_TRUE(load());
    FreeModule();
    ModuleBuilder second;
    second.signature = "";
    writeModule(second);
    ASSERT_TRUE(load());
    // Entries 15 to 30 are not read for a fifteen-sample module, so slot 20 still holds 30 words
    // (60 bytes) and volume 33 from the first load.
    EXPECT_EQ(SampleTable.length[20], 60);
    EXPECT_EQ(SampleTable.volume[20], 33);
}

TEST_F(LoaderTest, PatternBlockHoldsEveryPatternTheOrderListNamesBeyondTheSongToo) {
    ModuleBuilder module(6);
    module.songLength = 1;
    module.orderList[100] = 3;
    writeModule(module);
    ASSERT_TRUE(load());
    // Entry 100 lies past songLength 1 but still counts. That makes patterns 0..3, each 64 rows ×
    // 4 bytes × 6 channels, 6144 bytes in all.
    EXPECT_EQ(machine.dos.memory.blockBytes(PlayerState.patternBlock), 4u * 64 * 4 * 6);
}

TEST_F(LoaderTest, MissingFileGivesCodeOneAndTouchesNothing) {
    ModuleBuilder module(8);
    module.samples = {Sample(10)};
    writeModule(module);
    ASSERT_TRUE(load());
    const SampleTableRecord samplesBefore = SampleTable;
    EXPECT_FALSE(LoadModule("absent.mod"));
    EXPECT_EQ(PlayerState.errorCode, 1);
    // The eight-channel module loaded before keeps its master volume, channel count and sample
    // table.
    EXPECT_EQ(PlayerState.masterVolume, 32);
    EXPECT_EQ(PlayerState.channelCount, 8);
    EXPECT_EQ(SampleTable.length, samplesBefore.length);
    EXPECT_EQ(SampleTable.dramAddress, samplesBefore.dramAddress);
}

// Leaves `paragraphs` (plus the block's header) free for the loader.
void LeaveFreeParagraphs(pc::Machine& machine, uint16_t paragraphs) {
    // The request for FFFFh paragraphs is expected to fail and only fill in largest; the second
    // request then takes all but paragraphs + 1 of it.
    uint16_t segment = 0, error = 0, largest = 0;
    machine.dos.memory.allocate(0xFFFF, segment, error, largest);
    ASSERT_TRUE(machine.dos.memory.allocate(static_cast<uint16_t>(largest - paragraphs - 1), segment, error,
                                            largest));
}

TEST_F(LoaderTest, NoRoomForThePatternsGivesCodeThreeWithTheHeaderTakenAndTheFileOpen) {
    ModuleBuilder module(8);
    module.samples = {Sample(10)};
    module.songLength = 5;
    module.restartPosition = 2;
    writeModule(module);
    // 127 paragraphs are 2032 bytes, 16 short of one eight-channel pattern (64 × 4 × 8 = 2048).
    LeaveFreeParagraphs(machine, 127);
    SampleTable.length[0] = 77;

    EXPECT_FALSE(load());
    EXPECT_EQ(PlayerState.errorCode, 3);
    EXPECT_EQ(PlayerState.channelCount, 8);
    EXPECT_EQ(PlayerState.masterVolume, 32);
    EXPECT_EQ(PlayerState.songLength, 5);
    EXPECT_EQ(PlayerState.restartPosition, 2);
    // The 77 set before the load shows the sample table is untouched.
    EXPECT_EQ(SampleTable.length[0], 77);
    EXPECT_EQ(card.writesTo(7, kPanRegister), std::vector<uint16_t>{6});
    EXPECT_EQ(machine.dos.files.openFiles(), 1u);
}

TEST_F(LoaderTest, NoRoomForTheScratchBlockGivesCodeThreeAfterThePatterns) {
    ModuleBuilder module;
    module.samples = {Sample(10)};
    module.setCell(0, 0, 0, {1, 428, 0, 0});
    writeModule(module);
    // 64 paragraphs hold the 1024-byte pattern and 1 the scratch block's header, which leaves 4095
    // for the scratch block, a size the test expects to be too small.
    LeaveFreeParagraphs(machine, 64 + 1 + 4095);

    EXPECT_FALSE(load());
    EXPECT_EQ(PlayerState.errorCode, 3);
    ASSERT_NE(PlayerState.patternBlock, 0);
    // The pattern is already loaded (byte 1 is ACh of period 428), but no sample byte reaches the
    // card.
    EXPECT_EQ(pc::DosBlock(PlayerState.patternBlock)[1], 0xAC);
    EXPECT_EQ(card.dramWrites, 0u);
    EXPECT_EQ(card.writesTo(3, kPanRegister), std::vector<uint16_t>{6});
}

TEST_F(LoaderTest, SampleLongerThanA16BitByteCountKeepsItsFirst65534BytesAndSkipsTheRest) {
    ModuleBuilder module;
    module.samples = {Sample(40000), SampleWithData(Ramp(20, 9, 5))};
    writeModule(module);
    ASSERT_TRUE(load());
    // 40000 words are 80000 bytes. 65534 of them are kept and the rest are skipped in the file, so
    // sample 1 starts at 65534 + 1 and reads its own bytes.
    EXPECT_EQ(SampleTable.length[0], 65534);
    EXPECT_EQ(SampleTable.dramAddress[1], 65535u);
    EXPECT_EQ(std::vector<uint8_t>(card.dram.begin() + 65535, card.dram.begin() + 65555),
              module.samples[1].data);
}

TEST_F(LoaderTest, SampleThatNoLongerFitsInCardMemoryIsEmpty) {
    ModuleBuilder module;
    module.samples.assign(17, Sample(32767));
    module.samples.push_back(Sample(4));
    writeModule(module);
    ASSERT_TRUE(load());
    // Each of the first 16 samples takes 65534 + 1 bytes, 16 × 65535 = 1048560, which leaves 16
    // below 2^20. The 17th needs 65535 and stays empty, while the 8-byte sample after it fits with
    // its copy and ends the cursor at 1048569.
    EXPECT_EQ(SampleTable.length[15], 65534);
    EXPECT_EQ(SampleTable.length[16], 0);
    EXPECT_EQ(SampleTable.length[17], 8);
    EXPECT_EQ(SampleTable.dramAddress[17], 16u * 65535);
    EXPECT_EQ(PlayerState.dramCursor, 16u * 65535 + 9);
}

TEST_F(LoaderTest, ShortFileReadsItsMissingBytesAsZeros) {
    ModuleBuilder module;
    module.samples = {Sample(50)};
    std::vector<uint8_t> bytes = module.bytes();
    bytes.resize(bytes.size() - 60);
    // Filling the DRAM with EEh first shows that zeros really are written for the 60 missing
    // bytes.
    card.dram.assign(card.dram.size(), 0xEE);
    folder.write("song.mod", bytes);
    ASSERT_TRUE(load());
    EXPECT_EQ(SampleTable.length[0], 100);
    // Bytes 0..39 come from the file, and 40..99 were cut off.
    EXPECT_EQ(card.dram[39], 40);
    EXPECT_EQ(card.dram[40], 0);
    EXPECT_EQ(card.dram[99], 0);
}

TEST_F(LoaderTest, FileShorterThanAHeaderLoadsAsAnEmptyFifteenSampleModule) {
    folder.write("song.mod", std::vector<uint8_t>(300, 0));
    ASSERT_TRUE(load());
    EXPECT_EQ(PlayerState.hasSignature, 0);
    EXPECT_EQ(PlayerState.songLength, 0);
    // An all-zero order list names only pattern 0, one four-channel pattern of 64 × 4 × 4 = 1024
    // bytes.
    EXPECT_EQ(machine.dos.memory.blockBytes(PlayerState.patternBlock), 1024u);
}

TEST_F(LoaderTest, OrderEntry255LoadsAll256Patterns) {
    ModuleBuilder module;
    module.orderList[0] = 255;
    writeModule(module);
    ASSERT_TRUE(load());
    // Entry 255 makes all of patterns 0..255 load, 256 × 1024 bytes.
    EXPECT_EQ(machine.dos.memory.blockBytes(PlayerState.patternBlock), 256u * 1024);
}

}  // namespace
}  // namespace music_test
