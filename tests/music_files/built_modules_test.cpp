// The two modules the build makes, read as the player's loader reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "compose.h"
#include "mod_writer.h"

namespace modcompose {
namespace {

// One module built into the data folder: its file name, the song source it is composed from, the
// four signature bytes at offset 1080, and the channel count.
struct BuiltModule {
    const char* file;
    const char* source;
    const char* signature;
    int channels;
};

const BuiltModule kModules[] = {
    {"tamek2.002", "night_edition.song", "8CHN", 8},
    {"tamek2.003", "first_page.song", "M.K.", 4},
};

// A missing file gives an empty string. The header test's size assertion stops on that before any
// offset is read.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A big-endian 16-bit word, the form of every length and loop field in the sample headers.
unsigned Word(const std::string& bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]) * 256u + static_cast<uint8_t>(bytes[at + 1]);
}

class BuiltModules : public ::testing::TestWithParam<BuiltModule> {
  protected:
    // Both files are read when each test's fixture is built, from the case GetParam names.
    std::string bytes = ReadFile(std::string(TAMEK2_DATA_DIR) + "/" + GetParam().file);
    std::string source = ReadFile(std::string(TAMEK2_SOURCE_DIR) + "/assets/music/" + GetParam().source);
};

TEST_P(BuiltModules, HeaderNamesSignatureSongAndRestart) {
    ASSERT_GT(bytes.size(), kHeaderBytes);
    const ComposedModule composed = ComposeModule(source);
    // The standard module layout: the signature at 1080, the song length at 950, the restart entry
    // at 951, and the 128-entry order list from 952.
    EXPECT_EQ(bytes.substr(1080, 4), GetParam().signature);
    EXPECT_EQ(composed.song.channels, GetParam().channels);
    const int songLength = static_cast<uint8_t>(bytes[950]);
    const int restart = static_cast<uint8_t>(bytes[951]);
    EXPECT_EQ(songLength, static_cast<int>(composed.song.order.size()));
    EXPECT_EQ(restart, composed.song.restartPosition);
    EXPECT_LT(restart, songLength);
    for (int i = 0; i < songLength; ++i)
        EXPECT_EQ(static_cast<uint8_t>(bytes[952 + i]), composed.song.order[i]);
    // the build is up to date with its source
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), composed.bytes.begin(), composed.bytes.end(),
                           [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
}

TEST_P(BuiltModules, SizesAddUpAndFitTheCard) {
    int highestPattern = 0;
    for (int i = 0; i < 128; ++i)
        highestPattern = std::max(highestPattern, static_cast<int>(static_cast<uint8_t>(bytes[952 + i])));
    // A pattern is 64 rows × 4 bytes × channels. For example, 4 channels with patterns up to 5
    // take 6 × 1024 = 6144 bytes.
    const size_t patternBytes = (highestPattern + 1) * 256u * GetParam().channels;
    size_t sampleBytes = 0;
    for (int s = 0; s < 31; ++s) {
        // Each sample header is 30 bytes after the 20-byte title. Length, loop start and loop
        // length are in words at offsets 22, 26 and 28, and the volume is the byte at 25.
        const size_t header = 20 + 30 * s;
        const size_t length = Word(bytes, header + 22) * 2;
        const size_t loopEnd = (Word(bytes, header + 26) + Word(bytes, header + 28)) * 2;
        // The floor of 2 lets an empty sample carry a loop of one word from 0: (0 + 1) × 2 = 2.
        EXPECT_LE(loopEnd, std::max<size_t>(length, 2)) << "sample " << s + 1;
        EXPECT_LE(static_cast<uint8_t>(bytes[header + 25]), 64) << "sample " << s + 1;
        sampleBytes += length;
    }
    // Header, patterns and samples must fill the file with nothing left over.
    EXPECT_EQ(bytes.size(), kHeaderBytes + patternBytes + sampleBytes);
    EXPECT_LT(patternBytes, 100u * 1024);
    EXPECT_LT(sampleBytes, 300u * 1024);
}

TEST_P(BuiltModules, PlayTwoToFourMinutesThenJumpToTheRestartPosition) {
    const ComposedModule composed = ComposeModule(source);
    EXPECT_GE(composed.playSeconds, 120.0);
    EXPECT_LE(composed.playSeconds, 240.0);
    const Pattern& last = composed.song.patterns[composed.song.order.back()];
    // Ends the song by a B jump on the last row of the last pattern in the order, and that jump
    // must name the restart entry.
    const auto jump = std::find_if(last.rows.back().begin(), last.rows.back().end(),
                                   [](const Cell& cell) { return cell.effect == 0xB; });
    ASSERT_NE(jump, last.rows.back().end());
    EXPECT_EQ(jump->param, composed.song.restartPosition);
}

INSTANTIATE_TEST_SUITE_P(Music, BuiltModules, ::testing::ValuesIn(kModules), [](const auto& info) {
    return std::string(info.param.signature[0] == '8' ? "Eight" : "Four") + "Channels";
});

TEST(BuiltModules, SamplesOfBothFitTheCardTogether) {
    size_t total = 0;
    for (const auto& module : kModules) {
        const ComposedModule composed =
            ComposeModule(ReadFile(std::string(TAMEK2_SOURCE_DIR) + "/assets/music/" + module.source));
        total += composed.sampleBytes;
    }
    // Both modules' samples together must stay below 1024 × 1024 / 2 = 524288 bytes.
    EXPECT_LT(total, 1024u * 1024 / 2);
}

}  // namespace
}  // namespace modcompose
