#include <gtest/gtest.h>

#include "music/note_tables.h"

namespace music_test {
namespace {

TEST(NoteTables, NoteOfAPeriodIsTheHighestNoteNotAboveItsPitch) {
    const std::vector<std::pair<uint16_t, int>> cases = {
        {0, 35},   {113, 35}, {114, 34}, {120, 34}, {121, 33}, {127, 33}, {428, 12},
        {429, 11}, {808, 1},  {809, 0},  {856, 0},  {857, 0},  {907, 0},  {4095, 0}};
    for (const auto& [period, note] : cases) EXPECT_EQ(NoteOfPeriod(period), note) << period;
}

TEST(NoteTables, EveryFinetuneRowRunsFromItsLowestToItsHighestNote) {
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
        EXPECT_TRUE(std::is_sorted(PeriodTable[row].rbegin(), PeriodTable[row].rend())) << row;
    }
}

}  // namespace
}  // namespace music_test
