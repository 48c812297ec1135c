// The palette fade engine: a range of DAC colours kept in 8.8 fixed point, one increment per
// component, one addition per component and one DAC upload per frame.
#pragma once
#include <array>
#include <cstdint>

using Rgb16 = std::array<int16_t, 3>;

struct FadeEngineRecord {
    std::array<Rgb16, 256> WorkPalette{};
    std::array<Rgb16, 256> StepTable{};
    std::array<uint16_t, 3> FlatColor{};
    uint16_t StepCount = 1;
    uint16_t FirstColor = 0;
    uint16_t EndColor = 1;  // one past the last colour of the range
    uint16_t FromFlat = 0;
};

extern FadeEngineRecord FadeEngine;

// `palette`: 3-byte entries (0..63), the first belonging to FirstColor.
void LoadFadeTarget(const uint8_t* palette);
void PrepareFade();
void UploadPalette();
void StepFade();
void RunFade();
void FadeToColor();
void FadeFromColor();
void ResetFadeEngine();
