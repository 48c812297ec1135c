// The song source format: header lines, samples, patterns of numbered rows, the order list, and the
// faults the composer reports with their line.
#include <gtest/gtest.h>

#include <string>

#include "song_error.h"
#include "song_parser.h"

namespace modcompose {
namespace {

// One row's four empty cells: "---" means no note, ".." no sample and "..." no effect.
constexpr const char* kEmptyCells = "--- .. ... | --- .. ... | --- .. ... | --- .. ...";

// A 4-channel pattern of `rows` empty rows; the last one breaks when it is not row 63.
std::string EmptyPattern(const std::string& name, int rows) {
    std::string text = "pattern " + name + "\n";
    for (int r = 0; r < rows; ++r) {
        char number[8];
        // Row numbers are written with two digits; for example, row 7 becomes "07 | ".
        std::snprintf(number, sizeof number, "%02d | ", r);
        // A pattern shorter than 64 rows must end in a break, so its last row gets D00 in channel
        // 4.
        const bool breaks = r == rows - 1 && rows < 64;
        text += number +
                std::string(breaks ? "--- .. ... | --- .. ... | --- .. ... | --- .. D00" : kEmptyCells) +
                "\n";
    }
    return text;
}

// Two order lines append to one list: first second first gives indices 0, 1, 0 by pattern
// definition order. Samples come back in slot order although 02 is defined first. A sample without
// a volume setting gets 64.
TEST(SongParser, ReadsHeaderSamplesPatternsAndOrder) {
    const std::string source =
        "# a comment\n"
        "title     Test tune\n"
        "signature M.K.\n"
        "restart   1\n"
        "order     first second\n"
        "order     first\n"
        "sample 02 \"low bass\" bass pitch=C2 volume=40\n"
        "sample 01 \"kick\" kick\n"
        "pattern first\n"
        "00 | C-3 01 ... | A-1 02 C20 | --- .. ... | --- .. F06\n"
        "01 | --- .. ... | --- .. ... | --- .. ... | --- .. D00\n" +
        EmptyPattern("second", 64);
    const Song song = ParseSong(source);
    EXPECT_EQ(song.title, "Test tune");
    EXPECT_EQ(song.signature, "M.K.");
    EXPECT_EQ(song.channels, 4);
    EXPECT_EQ(song.restartPosition, 1);
    EXPECT_EQ(song.order, (std::vector<int>{0, 1, 0}));
    ASSERT_EQ(song.samples.size(), 2u);
    EXPECT_EQ(song.samples[0].number, 1);
    EXPECT_EQ(song.samples[0].volume, 64);
    EXPECT_EQ(song.samples[1].name, "low bass");
    EXPECT_EQ(song.samples[1].instrument, "bass");
    EXPECT_EQ(song.samples[1].volume, 40);
    EXPECT_EQ(song.samples[1].settings.at("pitch"), "C2");
    ASSERT_EQ(song.patterns.size(), 2u);
    EXPECT_EQ(song.patterns[0].rows.size(), 2u);
    // "A-1 02 C20" in channel 1 parses to period 508, sample 2, effect C, parameter 0x20.
    EXPECT_EQ(song.patterns[0].rows[0][1], (Cell{508, 2, 0xC, 0x20}));
    EXPECT_EQ(song.patterns[1].rows.size(), 64u);
}

TEST(SongParser, SignatureSetsTheChannelCount) {
    const struct {
        const char* signature;
        int channels;
    } cases[] = {{"M.K.", 4}, {"FLT4", 4}, {"6CHN", 6}, {"8CHN", 8}, {"OCTA", 8}};
    for (const auto& c : cases) {
        std::string row = "00";
        // Builds a single row as wide as the signature's channel count, with D00 in the last cell
        // so the one-row pattern breaks.
        for (int k = 0; k < c.channels; ++k) row += k + 1 < c.channels ? " | --- .. ..." : " | --- .. D00";
        const std::string source =
            std::string("signature ") + c.signature + "\norder p\npattern p\n" + row + "\n";
        const Song song = ParseSong(source);
        EXPECT_EQ(song.channels, c.channels) << c.signature;
        EXPECT_EQ(song.patterns[0].rows[0].size(), static_cast<size_t>(c.channels)) << c.signature;
    }
}

TEST(SongParser, ReportsFaultsAtTheirLine) {
    const std::string head = "signature M.K.\norder p\n";  // lines 1, 2
    const struct {
        std::string source;
        int line;
    } cases[] = {
        {head + "tempo 125\n" + EmptyPattern("p", 64), 3},
        {head + "title This title is far too long\n" + EmptyPattern("p", 64), 3},
        {head + "signature ABCD\n" + EmptyPattern("p", 64), 3},
        {head + "sample 32 \"x\" kick\n" + EmptyPattern("p", 64), 3},
        {head + "sample 01 x kick\n" + EmptyPattern("p", 64), 3},
        {head + "sample 01 \"x\" kick volume=65\n" + EmptyPattern("p", 64), 3},
        {head + "sample 01 \"x\" kick decay\n" + EmptyPattern("p", 64), 3},
        {head + "sample 01 \"x\" kick\nsample 01 \"y\" kick\n" + EmptyPattern("p", 64), 4},
        {head + "pattern p\n01 | " + kEmptyCells + "\n", 4},           // rows start at 00
        {head + "pattern p\n99999999999 | " + kEmptyCells + "\n", 4},  // a row number far too long
        {head + "pattern p\n00 | " + kEmptyCells + "\n02 | " + kEmptyCells + "\n", 5},      // a row left out
        {head + "pattern p\n00 | --- .. ... | --- .. ... | --- .. ...\n", 4},               // three cells
        {head + "pattern p\n00 | --- .. ... | C-2 01 ... | --- .. ... | --- .. D00\n", 4},  // no sample 1
        {head + "pattern p\n00 | --- .. ... | C-4 .. ... | --- .. ... | --- .. ...\n", 4},
        {head + "pattern p\n00 | " + kEmptyCells + "\n", 3},         // short pattern that does not break
        {head + EmptyPattern("p", 64) + EmptyPattern("q", 64), 68},  // q is never played
        {"signature M.K.\norder p q\n" + EmptyPattern("p", 64), 2},  // q does not exist
        {head + "restart 1\n" + EmptyPattern("p", 64), 3},           // beyond the order list
        {"order p\npattern p\n00 | " + std::string(kEmptyCells) + "\n", 3},  // rows before a signature
        {head + "pattern p\npattern p\n", 4},
    };
    // ADD_FAILURE is used instead of FAIL so that one accepted source does not stop the remaining
    // cases.
    for (const auto& c : cases) {
        try {
            ParseSong(c.source);
            ADD_FAILURE() << "accepted:\n" << c.source.substr(0, 200);
        } catch (const SongError& error) {
            EXPECT_EQ(error.line(), c.line) << error.what() << "\n" << c.source.substr(0, 200);
        }
    }
}

// Channels in messages count from 1, so the third cell, whose 7FF effect the player ignores, is
// reported as "channel 3".
TEST(SongParser, CellFaultsNameTheChannel) {
    const std::string source =
        "signature M.K.\norder p\npattern p\n00 | --- .. ... | --- .. ... | C-2 .. 7FF | --- .. ...\n";
    try {
        ParseSong(source);
        FAIL();
    } catch (const SongError& error) {
        EXPECT_EQ(error.line(), 4);
        EXPECT_NE(std::string(error.what()).find("channel 3"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace modcompose
