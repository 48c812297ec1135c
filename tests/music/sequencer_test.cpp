// The timer handler's ticks and rows: timing, tempo, the song order, jumps and breaks, and cells
// outside the tables.
#include <gtest/gtest.h>

#include "music/player_fixture.h"
#include "music/sequencer.h"

namespace music_test {
namespace {

// The period a cell gives for C. Finetune moves it: the tests below expect 450 at finetune -7 and
// 431 at -1.
constexpr uint16_t kC2 = 428;

using SequencerTest = PlayerTest;

// Runs the song and returns the marker volume read on entering each pattern, for `count` patterns.
std::vector<int> VisitedMarkers(PlayerTest& test, size_t count, ChannelState& marked) {
    // One entry per pattern entered, in the order they are entered. The marked channel's volume at
    // that moment is the marker that MarkPatterns put on the pattern's row 0.
    std::vector<int> markers;
    while (markers.size() < count) {
        const uint16_t rowBefore = PlayerState.row;
        test.runTicks(1);
        // A tick that reads a row leaves the countdown equal to the speed. If the row counter
        // stood at 64 or more before that tick, as it does at start, the row just read is a
        // pattern's first, and its C effect has just set the marker.
        const bool rowTick = PlayerState.tickCountdown == PlayerState.speed;
        if (rowTick && rowBefore >= 64) markers.push_back(marked.volume);
    }
    return markers;
}

// Channel 0 of row 0 of each pattern sets its volume to 10 + the pattern number.
void MarkPatterns(ModuleBuilder& module, int patterns) {
    // The cell has no sample and no period, only effect C. Its volume is therefore the one trace
    // each pattern leaves on channel 0, and 10 + p differs for every pattern.
    for (int p = 0; p < patterns; ++p) module.setCell(p, 0, 0, {0, 0, 0xC, static_cast<uint8_t>(10 + p)});
}

TEST_F(SequencerTest, FirstRowIsReadOnThe21stInterruptAndTheCardIsUntouchedBefore) {
    ModuleBuilder module;
    module.samples = {Sample(100)};
    module.setCell(0, 0, 0, {1, kC2, 0, 0});
    start(module);
    card.clearLog();
    int interrupts = 0;
    // Each interrupt adds the start increment 214748364 to the tick phase. Twenty of them make
    // 4294967280, 16 short of 2^32, so the first carry, and with it row 0, comes on the 21st.
    while (PlayerState.row == 64) {
        interrupt();
        ++interrupts;
        if (PlayerState.row == 64) {
            // Before row 0 is read the player must not write to the card at all.
            EXPECT_TRUE(card.writes.empty()) << interrupts;
        }
    }
    EXPECT_EQ(interrupts, 21);
    EXPECT_EQ(channel(0).trigger, 2);
}

TEST_F(SequencerTest, EveryFiftyFifthInterruptGoesOnToThePreviousHandler) {
    start(ModuleBuilder());
    // Interrupts are passed on to the previous handler only on every 55th. 55 interrupts of 1209
    // counts are 66495 counts, near the BIOS's own 65536.
    for (int i = 0; i < 54; ++i) interrupt();
    EXPECT_EQ(machine.biosTimerTicks(), 0u);
    interrupt();
    EXPECT_EQ(machine.biosTimerTicks(), 1u);
    for (int i = 0; i < 55; ++i) interrupt();
    EXPECT_EQ(machine.biosTimerTicks(), 2u);
}

// Virtual times of the row ticks, taken by a handler put in front of the player's.
std::vector<int64_t> rowTickTimes;
// The handler set on vector 8 is a plain function, so the machine and the times it records live at
// file scope.
pc::Machine* timedMachine = nullptr;

void TimingHandler() {
    const uint16_t rowBefore = PlayerState.row;
    TimerHandler();
    // The row counter changes only when a row is read, so each change is one row tick.
    if (PlayerState.row != rowBefore) rowTickTimes.push_back(timedMachine->sound.now());
}

TEST_F(SequencerTest, OnTheTimerARowLasts121_6MillisecondsAndAPattern7_78Seconds) {
    ModuleBuilder module;
    module.songLength = 2;
    module.orderList[1] = 1;
    start(module);
    rowTickTimes.clear();
    timedMachine = &machine;
    // Vector 8 now holds the timing handler, which calls the player's TimerHandler itself. The
    // player therefore runs as before, and only its row ticks are stamped with the time.
    machine.cpu.setVector(8, &TimingHandler);
    machine.sound.runUntil(9'000'000'000);
    // Indices up to 64 are read, hence 65 entries and more. Two patterns keep the song from coming
    // round within the 9 s that were run.
    ASSERT_GE(rowTickTimes.size(), 66u);
    const double row = (rowTickTimes[2] - rowTickTimes[1]) / 1e6;
    const double pattern = (rowTickTimes[64] - rowTickTimes[0]) / 1e9;
    // A row is 6 ticks of 20 interrupts, each 1209 / 1193182 s long: 120 × 1.01325 ms ≈ 121.59 ms.
    // A pattern is 64 such rows ≈ 7.782 s.
    EXPECT_NEAR(row, 121.6, 1.1);
    EXPECT_NEAR(pattern, 7.78, 0.01);
}

TEST_F(SequencerTest, SetSpeedGovernsTheRowItIsOn) {
    for (const uint8_t speed : {1, 3, 31}) {
        ModuleBuilder module;
        module.setCell(0, 0, 0, {0, 0, 0xF, speed});
        start(module);
        runTicks(1);
        EXPECT_EQ(PlayerState.speed, speed);
        int ticks = 1;
        // `ticks` counts the tick that read row 0 and then each tick until row 1 is read. A new
        // speed that applies to its own row gives speed + 1, for example 1 + 3 = 4 for speed 3.
        while (PlayerState.row == 1) {
            runTicks(1);
            ++ticks;
        }
        EXPECT_EQ(ticks, speed + 1) << int{speed};
        stop();
    }
}

TEST_F(SequencerTest, SetTempoChangesTheTickIncrement) {
    // Each expected increment fits N = param × 2 / 5 rounded down: 0x20 (32) gives 12, 0xFF (255)
    // gives 102, and 0x7D to 0x7F give 50, which is 0x0CCCCCCC. Param 0 leaves the start
    // increment. None of these params changes the speed.
    const std::vector<std::pair<uint8_t, uint32_t>> cases = {
        {0x00, 0x0CCCCCCC}, {0x7D, 0x0CCCCCCC}, {0x7E, 0x0CCCCCCC}, {0x7F, 0x0CCCCCCC},
        {0x20, 51539607},   {0xFF, 438086664}};  // floor(N * 2^32 / 1000) for N = 50, 12, 102
    for (const auto& [param, increment] : cases) {
        ModuleBuilder module;
        module.setCell(0, 0, 0, {0, 0, 0xF, param});
        start(module);
        runTicks(1);
        EXPECT_EQ(PlayerState.tickIncrement, increment) << int{param};
        EXPECT_EQ(PlayerState.speed, 6);
        stop();
    }
}

// One song order. songLength and restartPosition go into the header, `orders` fills the order list
// from entry 0, and `visited` is what VisitedMarkers should report, less 10.
struct OrderCase {
    const char* name;
    uint8_t songLength;
    uint8_t restartPosition;
    std::vector<uint8_t> orders;
    std::vector<int> visited;  // patterns, in the order they play
};

TEST_F(SequencerTest, AfterTheLastOrderEntryTheSongGoesOnAtTheRestartEntry) {
    // With song length 0 even entry 0 is past the end, so the restart entry (pattern 2) plays from
    // the start. In the last case restart 5 lies past a song of 2, so entry 5 (pattern 3) is
    // entered and then entered again.
    const std::vector<OrderCase> cases = {
        {"restart below 120", 2, 1, {0, 1}, {0, 1, 1, 1}},
        {"restart 127 means the first entry", 2, 127, {0, 1}, {0, 1, 0, 1}},
        {"restart 120 means the first entry", 3, 120, {2, 1, 0}, {2, 1, 0, 2}},
        {"song length 0 repeats the restart entry", 0, 1, {0, 2}, {2, 2, 2}},
        {"restart beyond the song repeats its entry", 2, 5, {0, 1, 0, 0, 0, 3}, {0, 1, 3, 3}},
    };
    for (const OrderCase& c : cases) {
        ModuleBuilder module;
        module.songLength = c.songLength;
        module.restartPosition = c.restartPosition;
        std::copy(c.orders.begin(), c.orders.end(), module.orderList.begin());
        MarkPatterns(module, 4);
        start(module);
        std::vector<int> visited = VisitedMarkers(*this, c.visited.size(), channel(0));
        // Takes off the 10 that MarkPatterns adds, leaving pattern numbers.
        for (int& marker : visited) marker -= 10;
        EXPECT_EQ(visited, c.visited) << c.name;
        stop();
    }
}

TEST_F(SequencerTest, SongLengthAbove128CountsAs128) {
    ModuleBuilder module;
    module.songLength = 200;
    // The jump on pattern 0's row 0 goes to entry 127, the last of a 128-entry song. After that
    // entry the song comes round to pattern 0: 10, 11, 10, 11.
    module.orderList[127] = 1;
    MarkPatterns(module, 2);
    module.setCell(0, 0, 1, {0, 0, 0xB, 127});
    start(module);
    std::vector<int> visited = VisitedMarkers(*this, 4, channel(0));
    EXPECT_EQ(visited, (std::vector<int>{10, 11, 10, 11}));
}

TEST_F(SequencerTest, JumpAndBreakOnOneRowEnterTheJumpsEntryAtTheBreaksRow) {
    // Jump 2 lies inside the 3-entry song and is taken as it is. Jump 5 lies past the song and
    // ends at the restart entry 1.
    for (const auto& [jump, expectedOrder] : std::vector<std::pair<uint8_t, int>>{{2, 2}, {5, 1}}) {
        ModuleBuilder module;
        module.songLength = 3;
        module.restartPosition = 1;
        module.orderList[0] = 0;
        module.orderList[1] = 1;
        module.orderList[2] = 2;
        module.setCell(0, 0, 1, {0, 0, 0xB, jump});
        module.setCell(0, 0, 2, {0, 0, 0xD, 0x15});
        for (int p = 0; p < 3; ++p) module.setCell(p, 15, 0, {0, 0, 0xC, static_cast<uint8_t>(20 + p)});
        start(module);
        runTicks(7);
        EXPECT_EQ(PlayerState.row, 16) << int{jump};
        EXPECT_EQ(PlayerState.orderPosition, expectedOrder + 1) << int{jump};
        EXPECT_EQ(channel(0).volume, 20 + expectedOrder) << int{jump};
        // The row pointer holds the next row to read. Patterns match entries here, rows take 16
        // bytes (4 channels × 4), and a pattern has 64 rows: for jump 2 that is (2 × 64 + 16) × 16
        // = 2304.
        EXPECT_EQ(PlayerState.rowPointer, (expectedOrder * 64u + 16) * 16) << int{jump};
        stop();
    }
}

TEST_F(SequencerTest, PatternBreakReadsItsParameterAsDecimalDigits) {
    // Tens digit × 10 + units digit: 0x4F gives 4 × 10 + 15 = 55 and 0x0A gives 10. Any result
    // above 63 becomes 63, for example 0x5E gives 64 and 0xFF gives 165. The break sits in channel
    // 5, the last of six.
    const std::vector<std::pair<uint8_t, uint16_t>> cases = {{0x15, 15}, {0x0A, 10}, {0x4F, 55}, {0x63, 63},
                                                             {0x64, 63}, {0xFF, 63}, {0x5E, 63}, {0x5F, 63}};
    for (const auto& [param, breakRow] : cases) {
        ModuleBuilder module(6);
        module.songLength = 2;
        module.orderList[1] = 1;
        module.setCell(0, 0, 5, {0, 0, 0xD, param});
        module.setCell(1, breakRow, 0, {0, 0, 0xC, static_cast<uint8_t>(1 + breakRow % 60)});
        start(module);
        runTicks(1);
        EXPECT_EQ(PlayerState.breakRow, breakRow) << int{param};
        runTicks(6);
        EXPECT_EQ(PlayerState.row, breakRow + 1) << int{param};
        EXPECT_EQ(channel(0).volume, 1 + breakRow % 60) << int{param};
        stop();
    }
}

TEST_F(SequencerTest, SampleSettingsReachTheChannel) {
    ModuleBuilder module;
    module.samples = {Sample(100), Sample(100, 10, 1), Sample(100, 10, 20)};
    module.samples[0].volume = 64;
    module.samples[0].finetune = 0x09;
    module.setCell(0, 0, 0, {1, kC2, 0, 0});
    module.setCell(0, 0, 1, {2, kC2, 0, 0});
    module.setCell(0, 0, 2, {3, kC2, 0, 0});
    start(module);
    runTicks(1);
    EXPECT_EQ(channel(0).volume, 63);
    EXPECT_EQ(channel(0).finetune, 9);
    EXPECT_EQ(channel(0).period, 450);  // C at finetune -7
    EXPECT_EQ(channel(1).voiceMode, 0);
    // Sample 2's loop is one word long, so it plays as a plain sample: no loop bit, and its end at
    // 100 words = 200 bytes.
    EXPECT_EQ(channel(1).endOffset, 200);
    EXPECT_EQ(channel(2).voiceMode, 8);
    // With a real loop the bytes are counted at the loop: loop start 10 × 2 = 20, end (10 + 20) ×
    // 2 = 60, and voice-mode bit 0x08 set.
    EXPECT_EQ(channel(2).endOffset, 60);
    EXPECT_EQ(channel(2).loopStart, 20);
}

TEST_F(SequencerTest, CellsOutsideTheTablesPlayAsTheNearestTheyHave) {
    ModuleBuilder module;
    module.samples = {Sample(100)};
    module.samples[0].finetune = 0x1F;
    module.setCell(0, 0, 0, {1, kC2, 0, 0});
    module.setCell(0, 0, 1, {1, 0xFFF, 0, 0});
    module.setCell(0, 1, 0, {32, 404, 0, 0});
    module.setCell(0, 1, 1, {0xFF, 0, 0, 0});
    start(module);
    runTicks(1);
    // Only finetune 0x1F's low four bits reach the channel.
    EXPECT_EQ(channel(0).finetune, 0x0F);
    EXPECT_EQ(channel(0).period, 431);  // C at finetune -1
    EXPECT_EQ(channel(1).period, 862);  // period 0FFFh: the lowest note
    runTicks(6);
    // Sample 32 lies past the one sample, so channel 0 keeps sample 1 and retriggers. Its period
    // 404 comes out as 407 under finetune -1, as C's 428 came out as 431.
    EXPECT_EQ(channel(0).sampleNumber, 1);
    EXPECT_EQ(channel(0).trigger, 2);
    EXPECT_EQ(channel(0).period, 407);
    EXPECT_EQ(channel(1).sampleNumber, 1);
    // Sample 0xFF with no period leaves channel 1 on sample 1 and starts no note.
    EXPECT_EQ(channel(1).trigger, 0);
}

}  // namespace
}  // namespace music_test
