// Note names, cell text and the cell bytes of the composer.
#include <gtest/gtest.h>

#include "cell_text.h"
#include "note_text.h"
#include "song_error.h"

namespace modcompose {
namespace {

TEST(TrackerNotes, NamesMapToThePeriodTable) {
    const struct {
        const char* text;
        int period;
    } cases[] = {{"C-1", 856}, {"C#1", 808}, {"B-1", 453}, {"C-2", 428},
                 {"A-2", 254}, {"F#3", 151}, {"B-3", 113}};
    for (const auto& c : cases) {
        const auto note = ParseTrackerNote(c.text);
        ASSERT_TRUE(note.has_value()) << c.text;
        EXPECT_EQ(NotePeriod(*note), c.period) << c.text;
    }
}

TEST(TrackerNotes, RejectsNamesOutsideThreeOctaves) {
    for (const char* text : {"C-0", "C-4", "E#2", "B#2", "H-2", "c-2", "C2", "C--2", ""}) {
        EXPECT_FALSE(ParseTrackerNote(text).has_value()) << text;
    }
}

TEST(Pitches, UseConcertPitch) {
    EXPECT_NEAR(*ParsePitch("A4"), 440.0, 1e-9);
    EXPECT_NEAR(*ParsePitch("C4"), 261.6256, 1e-3);
    EXPECT_NEAR(*ParsePitch("F#3"), 184.9972, 1e-3);
    EXPECT_FALSE(ParsePitch("C-2").has_value());
    EXPECT_FALSE(ParsePitch("Cb4").has_value());
}

TEST(Cells, ParseIntoPeriodSampleAndEffect) {
    const struct {
        const char* text;
        Cell cell;
    } cases[] = {
        {"C-2 03 A04", {428, 3, 0xA, 0x04}},        {"--- .. ...", {}},
        {"... 12 F06", {0, 12, 0xF, 0x06}},         {"B-3 31 ...", {113, 31, 0, 0}},
        {"A#1 .. 047", {480, 0, 0x0, 0x47}},        {"--- .. EC3", {0, 0, 0xE, 0xC3}},
        {"  E-1   05   D63 ", {678, 5, 0xD, 0x63}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCell(c.text), c.cell) << c.text;
}

TEST(Cells, RefuseFaultyFieldsAndEffectsThePlayerIgnores) {
    const char* faulty[] = {
        "C-2 32 ...",  // no sample slot 32
        "C-2 00 ...",  // sample 0 is written ".."
        "C-2 3 ...",   // two digits
        "C-2 03",      // effect missing
        "C-2 03 A04 x",
        "C-2 03 a04",  // hex digits are upper case
        "C-2 03 7FF",  // tremolo: not played
        "C-2 03 820",  // panning: not played
        "C-2 03 E01",  // filter: not played
        "C-2 03 E62",  // pattern loop: not played
        "C-2 03 EE4",  // pattern delay: not played
        "C-2 03 D64",  // break beyond the last row
        "C-2 03 D0A",  // break rows are two decimal digits
    };
    for (const char* text : faulty) EXPECT_THROW(ParseCell(text), SongError) << text;
}

// The bytes must read back the way the player decodes a cell.
TEST(Cells, EncodeAsThePlayerDecodes) {
    const Cell cases[] = {{856, 31, 0xC, 0x40}, {113, 16, 0xF, 0x7D}, {428, 1, 0x0, 0x37}, {0, 0, 0xE, 0xD3}};
    for (const Cell& cell : cases) {
        const auto b = EncodeCell(cell);
        EXPECT_EQ((b[0] & 0xF0) | (b[2] >> 4), cell.sample);
        EXPECT_EQ(((b[0] & 0x0F) << 8) | b[1], cell.period);
        EXPECT_EQ(b[2] & 0x0F, cell.effect);
        EXPECT_EQ(b[3], cell.param);
    }
    const auto bytes = EncodeCell({856, 31, 0xC, 0x40});
    EXPECT_EQ(bytes, (std::array<uint8_t, 4>{0x13, 0x58, 0xFC, 0x40}));
}

}  // namespace
}  // namespace modcompose
