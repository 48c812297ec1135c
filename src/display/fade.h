// The palette fade engine: a range of DAC colours kept in 8.8 fixed point, one increment per
// component, one addition per component and one DAC upload per frame.
#pragma once
#include <array>
#include <cstdint>

using Rgb16 = std::array<int16_t, 3>;
using FlatRgb = std::array<uint16_t, 3>;

constexpr FlatRgb kBlack = {0, 0, 0};

struct FadeEngineRecord {
    std::array<Rgb16, 256> WorkPalette{};
    std::array<Rgb16, 256> StepTable{};
    FlatRgb FlatColor{};
    uint16_t StepCount = 1;
    uint16_t FirstColor = 0;
    uint16_t EndColor = 1;  // one past the last colour of the range
    uint16_t FromFlat = 0;
};

extern FadeEngineRecord FadeEngine;

// `palette`: 3-byte entries (0..63), the first belonging to FirstColor.
void LoadFadeTarget(const uint8_t* palette);
void PrepareFade();
// Colours 0 .. endColor - 1 between `palette` and `flat` in `steps` frames, from `flat` when
// fromFlat is 1: fills the record, loads the target and prepares the steps.
void SetUpFade(const uint8_t* palette, uint16_t endColor, uint16_t steps, uint16_t fromFlat,
               const FlatRgb& flat);
void UploadPalette();
void StepFade();
void RunFade();
void FadeToColor();
void FadeFromColor();
void ResetFadeEngine();
