/*
 * Checks the period tables a MOD player tunes by. NoteOfPeriod maps a period to one of 36 notes,
 * where a larger period is a lower pitch. PeriodTable holds 16 finetune rows of 36 periods: rows 0
 * to 7 are finetunes 0 to 7, and rows 8 to 15 are finetunes -8 to -1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "music/note_tables.h"

namespace music_test {
namespace {

TEST(NoteTables, NoteOfAPeriodIsTheHighestNoteNotAboveItsPitch) {
    // 114 lies between note 34 (120) and note 35 (113); note 35 would sound above it, so 34 is
    // chosen. Periods above 856 stay at note 0 however low they are, and 0 gives the top note, 35.
    const std::vector<std::pair<uint16_t, int>> cases = {
        {0, 35},   {113, 35}, {114, 34}, {120, 34}, {121, 33}, {127, 33}, {428, 12},
        {429, 11}, {808, 1},  {809, 0},  {856, 0},  {857, 0},  {907, 0},  {4095, 0}};
    for (const auto& [period, note] : cases) EXPECT_EQ(NoteOfPeriod(period), note) << period;
}

TEST(NoteTables, EveryFinetuneRowRunsFromItsLowestToItsHighestNote) {
    // Rows 8 to 15 hold negative finetunes, so they start above 856 while rows 1 to 7 start below
    // it.
    const std::array<std::pair<uint16_t, uint16_t>, 16> ends = {{{856, 113},
                                                                 {850, 113},
                                                                 {844, 112},
                                                                 {838, 111},
                                                                 {832, 110},
                                                                 {826, 109},
                                                                 {820, 109},
                                                                 {814, 108},
                                                                 {907, 120},
                                                                 {900, 119},
                                                                 {894, 118},
                                                                 {887, 118},
                                                                 {881, 117},
                                                                 {875, 116},
                                                                 {868, 115},
                                                                 {862, 114}}};
    for (size_t row = 0; row < ends.size(); ++row) {
        EXPECT_EQ(PeriodTable[row].front(), ends[row].first) << row;
        EXPECT_EQ(PeriodTable[row].back(), ends[row].second) << row;
        // Reversed order that is sorted means periods never rise from note to note, so pitch never
        // falls.
        EXPECT_TRUE(std::is_sorted(PeriodTable[row].rbegin(), PeriodTable[row].rend())) << row;
    }
}

// Row 0 is the standard row; finetune -8 is row 0 one note lower, led by the C one semitone below 856;
// every other row is the tuning formula 856 x 2^-(n + f/8)/12 for note n and
// finetune f, rounded either way as the standard table rounds it.
TEST(NoteTables, EveryFinetuneRowFollowsTheRuleThatMakesIt) {
    const std::array<uint16_t, 36> row0 = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                                           428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                                           214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};
    EXPECT_EQ(PeriodTable[0], row0);
    // 856 x 2^(1/12) is about 906.9, so the entry is 907.
    EXPECT_EQ(PeriodTable[8][0], std::lround(856 * std::pow(2.0, 1.0 / 12)));
    for (int note = 1; note < 36; ++note) EXPECT_EQ(PeriodTable[8][note], row0[note - 1]) << note;
    for (int row = 1; row < 16; ++row) {
        if (row == 8) continue;
        // Row 9 is -7 and row 15 is -1. Row 1, note 0, for example: 856 x 2^(-1/96) is about
        // 849.8, and the table holds 850.
        const int finetune = row < 8 ? row : row - 16;
        for (int note = 0; note < 36; ++note) {
            const double tuned = 856 * std::pow(2.0, -(note + finetune / 8.0) / 12);
            EXPECT_LT(std::abs(PeriodTable[row][note] - tuned), 1.0) << "row " << row << " note " << note;
        }
    }
}

}  // namespace
}  // namespace music_test
