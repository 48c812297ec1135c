// The MOD file the composer writes for a small song: header, sample headers, patterns, sample data.
#include <gtest/gtest.h>

#include <string>

#include "cell_text.h"
#include "compose.h"
#include "mod_writer.h"
#include "sample_data.h"

namespace modcompose {
namespace {

// Reads a big-endian 16-bit value at offset `at`, as MOD sample headers store it; for example,
// bytes 0x01 0x2C give 256 + 44 = 300.
unsigned Word(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] * 256u + bytes[at + 1];
}

// Formats one source row as a two-digit row number followed by each cell after " | "; for example,
// Row(5, {"C-3 01 C20"}) gives "05 | C-3 01 C20\n".
std::string Row(int number, const std::vector<std::string>& cells) {
    std::string text = (number < 10 ? "0" : "") + std::to_string(number);
    for (const auto& cell : cells) text += " | " + cell;
    return text + "\n";
}

// Composes one small song from text and keeps the samples it synthesized. Slots 1 and 3 are
// defined and slot 2 is left empty. Pattern a is played twice in the order list. Members
// initialize in declaration order, so `bytes` refers to the already composed module. The
// comparisons assume SynthesizeSample gives the same bytes for the same spec as the writer
// embedded.
class SmallModule : public ::testing::Test {
  protected:
    static std::string Source() {
        std::string source =
            "title Layout\n"
            "signature M.K.\n"
            "restart 1\n"
            "order a b a\n"
            "sample 01 \"kick\" kick decay=0.05 volume=50\n"
            "sample 03 \"bass\" bass pitch=C3 decay=0.05 sweep=0.05\n"
            "pattern a\n";
        // Pattern a has all 64 rows, with a note only on row 5 in channel 0 and on row 63 in
        // channel 3.
        for (int r = 0; r < 64; ++r) {
            source += Row(r, {r == 5 ? "C-3 01 C20" : "--- .. ...", "--- .. ...", "--- .. ...",
                              r == 63 ? "A#1 03 F06" : "--- .. ..."});
        }
        // Pattern b has only two rows, so its last row ends it with a D00 break in channel 3; the
        // writer must pad rows 2 to 63 with zero cells.
        source += "pattern b\n";
        source += Row(0, {"--- .. ...", "C-2 03 ...", "--- .. ...", "--- .. ..."});
        source += Row(1, {"--- .. ...", "--- .. ...", "--- .. ...", "--- .. D00"});
        return source;
    }

    // song.samples holds the defined slots in slot order, so index 0 is slot 1 (kick) and index 1
    // is slot 3 (bass).
    ComposedModule module = ComposeModule(Source());
    const std::vector<uint8_t>& bytes = module.bytes;
    SampleData kick = SynthesizeSample(module.song.samples[0]);
    SampleData bass = SynthesizeSample(module.song.samples[1]);
};

// The title fills from byte 0 and is zero-padded to 20 bytes. The song length is at 950 and the
// restart position at 951. The order table starts at 952 with pattern indices 0, 1, 0 and stays
// zero up to 1079. The signature follows at 1080.
TEST_F(SmallModule, HeaderHoldsTitleSongAndSignature) {
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "Layout");
    EXPECT_EQ(bytes[6], 0);
    EXPECT_EQ(bytes[19], 0);
    EXPECT_EQ(bytes[950], 3);  // song length
    EXPECT_EQ(bytes[951], 1);  // restart position
    EXPECT_EQ(bytes[952], 0);
    EXPECT_EQ(bytes[953], 1);
    EXPECT_EQ(bytes[954], 0);
    for (size_t i = 955; i < 1080; ++i) EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(std::string(bytes.begin() + 1080, bytes.begin() + 1084), "M.K.");
}

// Each sample header is 30 bytes from offset 20, so slot 1 is at 20, slot 2 at 50 and slot 3 at
// 80. Lengths and loop fields are counted in two-byte words. The one-shot kick has loop start 0
// and loop length 1 word. Bass has no volume setting and gets 64.
TEST_F(SmallModule, SampleHeadersCountWords) {
    const size_t kickHeader = 20, emptyHeader = 50, bassHeader = 80;
    EXPECT_EQ(std::string(bytes.begin() + kickHeader, bytes.begin() + kickHeader + 4), "kick");
    EXPECT_EQ(Word(bytes, kickHeader + 22), kick.bytes.size() / 2);
    EXPECT_EQ(bytes[kickHeader + 24], 0);   // finetune
    EXPECT_EQ(bytes[kickHeader + 25], 50);  // volume
    EXPECT_EQ(Word(bytes, kickHeader + 26), 0u);
    EXPECT_EQ(Word(bytes, kickHeader + 28), 1u);  // no loop
    for (size_t i = emptyHeader; i < emptyHeader + 28; ++i) EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(Word(bytes, bassHeader + 22), bass.bytes.size() / 2);
    EXPECT_EQ(bytes[bassHeader + 25], 64);
    EXPECT_EQ(Word(bytes, bassHeader + 26), bass.loopStart / 2);
    EXPECT_EQ(Word(bytes, bassHeader + 28), bass.loopLength / 2);
}

// A 4-channel pattern is 64 rows of 16 bytes. For example, pattern 1, row 1, channel 3 sits at
// kHeaderBytes + 1024 + 16 + 12.
TEST_F(SmallModule, PatternsFollowTheHeaderRowByRow) {
    constexpr size_t kPatternBytes = 64 * 4 * 4;
    auto cellAt = [&](size_t pattern, size_t row, size_t channel) {
        const size_t at = kHeaderBytes + pattern * kPatternBytes + row * 16 + channel * 4;
        return std::array<uint8_t, 4>{bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
    };
    // C-3 is written as period 214, and sample 1 with effect C20 is kept.
    EXPECT_EQ(cellAt(0, 5, 0), EncodeCell({214, 1, 0xC, 0x20}));
    EXPECT_EQ(cellAt(0, 63, 3), EncodeCell({480, 3, 0xF, 0x06}));
    EXPECT_EQ(cellAt(1, 0, 1), EncodeCell({428, 3, 0, 0}));
    EXPECT_EQ(cellAt(1, 1, 3), EncodeCell({0, 0, 0xD, 0x00}));
    for (size_t row = 2; row < 64; ++row) {
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(cellAt(1, row, k), (std::array<uint8_t, 4>{})) << row;
    }
    // Each pattern is stored once, although the order list plays a twice.
    EXPECT_EQ(module.patternBytes, 2 * kPatternBytes);
}

// Sample data starts right after the last pattern, in slot order, with nothing for the empty slot
// 2. The file ends at the last bass byte. Stored bytes are read as int8_t because sample data is
// signed.
TEST_F(SmallModule, SampleDataFollowsThePatternsInSlotOrder) {
    const size_t kickAt = kHeaderBytes + module.patternBytes;
    const size_t bassAt = kickAt + kick.bytes.size();
    ASSERT_EQ(bytes.size(), bassAt + bass.bytes.size());
    for (size_t i = 0; i < kick.bytes.size(); ++i)
        ASSERT_EQ(static_cast<int8_t>(bytes[kickAt + i]), kick.bytes[i]);
    for (size_t i = 0; i < bass.bytes.size(); ++i)
        ASSERT_EQ(static_cast<int8_t>(bytes[bassAt + i]), bass.bytes[i]);
    EXPECT_EQ(module.sampleBytes, kick.bytes.size() + bass.bytes.size());
}

// An 8CHN signature makes each row eight 4-byte cells wide, so a row is 32 bytes and a pattern is
// 2048 bytes.
TEST(EightChannelModule, PatternsAreEightCellsWide) {
    std::string source = "signature 8CHN\norder p p\nsample 01 \"hat\" hat\npattern p\n";
    for (int r = 0; r < 64; ++r) {
        std::vector<std::string> cells(8, "--- .. ...");
        if (r == 63) cells[7] = "B-3 01 E91";
        source += Row(r, cells);
    }
    const ComposedModule module = ComposeModule(source);
    EXPECT_EQ(std::string(module.bytes.begin() + 1080, module.bytes.begin() + 1084), "8CHN");
    EXPECT_EQ(module.patternBytes, 64u * 8 * 4);
    // The row-63, channel-7 cell is B-3 with sample 1 and effect E91. Sample 1's high nibble 0 and
    // the upper period bits go to byte 0. Period 113 goes to byte 1. Sample low nibble 1 with
    // effect E gives 0x1E.
    const size_t last = kHeaderBytes + 63 * 32 + 7 * 4;
    EXPECT_EQ(module.bytes[last], 0x00);
    EXPECT_EQ(module.bytes[last + 1], 113);
    EXPECT_EQ(module.bytes[last + 2], 0x1E);
    EXPECT_EQ(module.bytes[last + 3], 0x91);
}

}  // namespace
}  // namespace modcompose
