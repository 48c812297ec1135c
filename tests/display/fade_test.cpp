/*
 * Checks the palette fade engine by hand-stepping one-colour fades and reading colour 0 back from
 * the emulated DAC, then by running whole fades of the reader palette. Each case fills in
 * `FadeEngine`'s range, step count, direction and flat colour, then calls `LoadFadeTarget` and
 * `PrepareFade` in that order before stepping or running. `EndColor` is exclusive: a range of 0 to
 * 255 leaves colour 255 alone. Every fixture starts from `ResetFadeEngine`, so no fade's settings
 * carry into the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/reader_palette.h"
#include "display/fade.h"
#include "support/machine_test.h"

namespace {

class Fade : public testing_support::MachineTest {
  protected:
    Fade() { ResetFadeEngine(); }

    // The red value each upload shows for colour 0 of a one-colour fade from `from` to `to`.
    std::vector<int> redShownFor(uint8_t target, uint8_t flat, uint16_t steps, uint16_t fromFlat) {
        // Only the red component differs from black, so the DAC's first byte is the whole result.
        const uint8_t palette[3] = {target, 0, 0};
        FadeEngine.FirstColor = 0;
        FadeEngine.EndColor = 1;
        FadeEngine.StepCount = steps;
        FadeEngine.FromFlat = fromFlat;
        FadeEngine.FlatColor = {flat, 0, 0};
        LoadFadeTarget(palette);
        PrepareFade();
        std::vector<int> shown;
        // There are steps + 1 uploads, so the list holds the starting value, every step, and the
        // end value.
        for (int k = 0; k <= steps; ++k) {
            UploadPalette();
            shown.push_back(machine.vga.dac()[0]);
            if (k < steps) StepFade();
        }
        return shown;
    }
};

TEST_F(Fade, WorkedExamplesShowTheIntegerPartOfEachStep) {
    // The step is (7 - 63) * 256 / 16 = -896, in 1/256 units. After one step 16128 - 896 = 15232 =
    // 59.5, which shows as 59.
    EXPECT_EQ(redShownFor(63, 7, 16, 0),
              (std::vector<int>{63, 59, 56, 52, 49, 45, 42, 38, 35, 31, 28, 24, 21, 17, 14, 10, 7}));
    EXPECT_EQ(FadeEngine.StepTable[0][0], -896);

    const std::vector<int> toBlack = redShownFor(7, 0, 48, 0);
    // 7 * 256 / 48 = 37.33 is cut to 37. The 16 left over after 48 steps is below 256, so the last
    // shown value is still 0.
    EXPECT_EQ(FadeEngine.StepTable[0][0], -37);
    EXPECT_EQ(toBlack.back(), 0);
    EXPECT_EQ(FadeEngine.WorkPalette[0][0], 16);  // 1792 - 48 * 37 remains as a fraction

    const std::vector<int> fromBlack = redShownFor(63, 0, 32, 1);
    // With `FromFlat` set the fade starts at the flat colour: 63 * 256 / 32 = 504 per step. This
    // gives 0, 1, 3 and 5, then 31 * 504 / 256 = 61.03 at step 31, and exactly 63 at step 32.
    EXPECT_EQ(FadeEngine.StepTable[0][0], 504);
    EXPECT_EQ((std::vector<int>(fromBlack.begin(), fromBlack.begin() + 4)), (std::vector<int>{0, 1, 3, 5}));
    EXPECT_EQ(fromBlack[31], 61);
    EXPECT_EQ(fromBlack.back(), 63);
}

TEST_F(Fade, AComponentAlreadyAtTheFlatValueStaysPut) {
    EXPECT_EQ(redShownFor(20, 20, 16, 0), std::vector<int>(17, 20));
}

TEST_F(Fade, RunFadeWaitsOneRetracePerStepAndEndsOnTheTarget) {
    machine.bios.setVideoMode(0x13);
    FadeEngine.FirstColor = 0;
    FadeEngine.EndColor = 255;
    FadeEngine.StepCount = 32;
    FadeEngine.FromFlat = 1;
    FadeEngine.FlatColor = {0, 0, 0};
    // Port 3C8h picks DAC entry 255 and the three writes to 3C9h give its red, green and blue.
    machine.ports.out8(0x3C8, 255);
    for (int c = 0; c < 3; ++c) machine.ports.out8(0x3C9, 0x2A);  // colour 255 is outside the range
    LoadFadeTarget(ReaderPalette.data());
    PrepareFade();
    RunFade();
    EXPECT_EQ(machine.retraces(), 32u);
    const auto& dac = machine.vga.dac();
    EXPECT_TRUE(std::equal(dac.begin(), dac.begin() + 255 * 3, ReaderPalette.begin()));
    EXPECT_EQ(dac[255 * 3], 0x2A);
}

TEST_F(Fade, ToTheBackgroundAndBackLeavesTheTextColoursExact) {
    machine.bios.setVideoMode(0x13);
    FadeToColor();
    const auto& dac = machine.vga.dac();
    for (int i = 0; i < 40; ++i) {
        for (int c = 0; c < 3; ++c) EXPECT_EQ(dac[i * 3 + c], ReaderPalette[c]) << i;
    }
    FadeFromColor();
    EXPECT_TRUE(std::equal(dac.begin(), dac.begin() + 40 * 3, ReaderPalette.begin()));
    // The count covers both fades together.
    EXPECT_EQ(machine.retraces(), 32u);
}

TEST_F(Fade, EveryStepCountTheProgramUsesEndsBlackFromTheReaderPalette) {
    for (const uint16_t steps : {16, 32, 48, 64}) {
        FadeEngine.FirstColor = 0;
        FadeEngine.EndColor = 255;
        FadeEngine.StepCount = steps;
        FadeEngine.FromFlat = 0;
        FadeEngine.FlatColor = {0, 0, 0};
        LoadFadeTarget(ReaderPalette.data());
        PrepareFade();
        // All steps run before a single upload, so only the final work palette reaches the DAC.
        // Any fraction left behind must not show as a level of 1.
        for (int k = 0; k < steps; ++k) StepFade();
        UploadPalette();
        const auto& dac = machine.vga.dac();
        EXPECT_TRUE(std::all_of(dac.begin(), dac.begin() + 255 * 3, [](uint8_t v) { return v == 0; }))
            << steps;
    }
}

}  // namespace
