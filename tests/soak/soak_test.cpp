// Two hours of virtual time of a restless reader: random scrolling, articles opened and closed, the
// music switched back and forth. Nothing may fault or leak, exactly one pattern block may exist, and
// the music may only stop while a module is being switched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "music/player_state.h"
#include "music/sequencer.h"
#include "support/program_run.h"

namespace {

using testing_support::ProgramRun;

constexpr double kReaderHz = 59.98;
constexpr uint64_t kTwoHours = static_cast<uint64_t>(2 * 3600 * kReaderHz);
constexpr uint64_t kSkipIntroAt = 200;  // inside the intro's first pause
constexpr uint64_t kReaderUpFrom = 400;
constexpr int kQuietLimitSeconds = 10;

// Random holds and taps of the keys the reader knows, then ESC held to the end.
void PlanRestlessReader(ProgramRun& run, uint64_t lastAction) {
    std::mt19937 random(20261212);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    run.press("esc", kSkipIntroAt, kSkipIntroAt + 20);
    struct Action {
        const char* key;
        int shortest, longest, weight;
    };
    const Action actions[] = {{"down", 8, 200, 30},   {"up", 8, 120, 15},   {"enter", 2, 4, 15},
                              {"right", 10, 150, 10}, {"left", 10, 100, 5}, {"f1", 2, 3, 7},
                              {"f2", 2, 3, 7}};
    int totalWeight = 0;
    for (const Action& a : actions) totalWeight += a.weight;
    for (uint64_t frame = kReaderUpFrom; frame < lastAction;) {
        frame += static_cast<uint64_t>(between(5, 90));
        int pick = between(0, totalWeight - 1);
        const Action* action = actions;
        while (pick >= action->weight) pick -= (action++)->weight;
        const auto held = static_cast<uint64_t>(between(action->shortest, action->longest));
        run.press(action->key, frame, frame + held);
        frame += held;
    }
    run.press("esc", lastAction + 100);
}

// Follows the card's output and remembers when it was last audible.
class LoudnessWatch : public pc::AudioSink {
  public:
    void consume(const int16_t* stereo, size_t frames, double rate) override {
        for (size_t i = 0; i < frames * 2; ++i) {
            if (std::abs(stereo[i]) > kAudible) lastAudible_ = seconds_ + static_cast<double>(i / 2) / rate;
        }
        seconds_ += static_cast<double>(frames) / rate;
    }
    double silentFor() const { return seconds_ - lastAudible_; }

  private:
    static constexpr int kAudible = 64;
    double seconds_ = 0;
    double lastAudible_ = 0;
};

TEST(Soak, TwoHoursOfRandomReadingAndSwitching) {
    ProgramRun run;
    run.config.dataDirectory = TAMEK2_DATA_DIR;
    PlanRestlessReader(run, kTwoHours);
    LoudnessWatch loudness;
    run.beforeRun = [&](pc::Machine& machine) { machine.sound.setSink(&loudness); };

    uint32_t lastPhase = 0;
    uint64_t checked = 0, worstBlocks = 0, stalls = 0;
    double longestQuiet = 0;
    run.onRetrace = [&](pc::Machine& machine, uint64_t retrace) {
        if (retrace < kReaderUpFrom || retrace > kTwoHours) return;
        ++checked;
        worstBlocks = std::max<uint64_t>(worstBlocks, machine.dos.memory.allocatedBlocks());
        // Program block, four save buffers, the article buffer and one pattern block.
        if (machine.dos.memory.allocatedBlocks() != 7) ADD_FAILURE() << "blocks at retrace " << retrace;
        // A switch restarts the song (row 64 of order 0 until its first row); otherwise the phase moves.
        const bool restarted = PlayerState.row == 64 && PlayerState.orderPosition == 0;
        if (machine.cpu.vector(8) != &TimerHandler || (PlayerState.tickPhase == lastPhase && !restarted))
            ++stalls;
        lastPhase = PlayerState.tickPhase;
        longestQuiet = std::max(longestQuiet, loudness.silentFor());
    };
    size_t blocksAtEnd = 0;
    run.afterRun = [&](pc::Machine& machine) {
        machine.sound.setSink(nullptr);
        blocksAtEnd = machine.dos.memory.allocatedBlocks();
    };

    EXPECT_EQ(run.run(), 0);
    EXPECT_GT(run.retraces, kTwoHours);
    EXPECT_GT(checked, kTwoHours - kReaderUpFrom);
    EXPECT_EQ(worstBlocks, 7u);
    EXPECT_EQ(stalls, 0u);
    EXPECT_LT(longestQuiet, kQuietLimitSeconds);
    EXPECT_EQ(blocksAtEnd, 2u);  // the shell frees its five; DOS takes the rest back at exit
}

}  // namespace
