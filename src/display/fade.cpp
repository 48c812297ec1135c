/*
 * Fades a range of DAC colours between a palette and one flat colour over a given number of
 * frames, all through the shared FadeEngine record. SetUpFade fills the record, LoadFadeTarget
 * puts the palette into WorkPalette as 8.8 fixed point, and PrepareFade computes one increment per
 * component. RunFade then waits for retrace, uploads and steps once per frame, and uploads once
 * more at the end. The text-window helpers fade colours 0..39 against colour 0 of ReaderPalette in
 * 16 steps.
 */
#include "display/fade.h"

#include "data/reader_palette.h"
#include "display/vga_helpers.h"
#include "pc/platform.h"

FadeEngineRecord FadeEngine;

namespace {

constexpr uint16_t kTextWindowEndColor = 40;
constexpr uint16_t kTextWindowFadeSteps = 16;

// The text window's colours between the reader palette and colour 0, the window's background.
void FadeTextWindow(uint16_t fromFlat) {
    const FlatRgb background = {ReaderPalette[0], ReaderPalette[1], ReaderPalette[2]};
    SetUpFade(ReaderPalette.data(), kTextWindowEndColor, kTextWindowFadeSteps, fromFlat, background);
    RunFade();
}

}  // namespace

void ResetFadeEngine() {
    // Back to the defaults: one step over colour 0 alone, with nothing loaded.
    FadeEngine = FadeEngineRecord{};
}

void LoadFadeTarget(const uint8_t* palette) {
    for (int i = FadeEngine.FirstColor; i < FadeEngine.EndColor; ++i) {
        for (int c = 0; c < 3; ++c) {
            // 8.8 fixed point: a component of 63 becomes 16128, with the integer part in the high
            // byte.
            FadeEngine.WorkPalette[i][c] =
                static_cast<int16_t>(palette[(i - FadeEngine.FirstColor) * 3 + c] << 8);
        }
    }
}

void PrepareFade() {
    const auto steps = static_cast<int16_t>(FadeEngine.StepCount);
    for (int i = FadeEngine.FirstColor; i < FadeEngine.EndColor; ++i) {
        for (int c = 0; c < 3; ++c) {
            // Per-step increment toward the flat colour. For a flat red of 7 and a target of 63,
            // 1792 − 16128 = −14336, which over 16 steps is −896 per frame, or −3.5 DAC units.
            const auto distance =
                static_cast<int16_t>(FadeEngine.FlatColor[c] * 256 - FadeEngine.WorkPalette[i][c]);
            FadeEngine.StepTable[i][c] = static_cast<int16_t>(distance / steps);  // truncated toward zero
        }
    }
    // From-flat fades start at the flat colour and reverse the increments, so the same table walks
    // back toward the palette.
    if (FadeEngine.FromFlat != 1) return;
    for (int i = FadeEngine.FirstColor; i < FadeEngine.EndColor; ++i) {
        for (int c = 0; c < 3; ++c) {
            FadeEngine.WorkPalette[i][c] = static_cast<int16_t>(FadeEngine.FlatColor[c] * 256);
            FadeEngine.StepTable[i][c] = static_cast<int16_t>(-FadeEngine.StepTable[i][c]);
        }
    }
}

void SetUpFade(const uint8_t* palette, uint16_t endColor, uint16_t steps, uint16_t fromFlat,
               const FlatRgb& flat) {
    FadeEngine.StepCount = steps;
    FadeEngine.FromFlat = fromFlat;
    FadeEngine.FirstColor = 0;
    FadeEngine.EndColor = endColor;
    FadeEngine.FlatColor = flat;
    LoadFadeTarget(palette);
    PrepareFade();
}

void UploadPalette() {
    pc::outb(pc::vga::kDacWriteIndexPort, static_cast<uint8_t>(FadeEngine.FirstColor));
    for (int i = FadeEngine.FirstColor; i < FadeEngine.EndColor; ++i) {
        for (int c = 0; c < 3; ++c) {
            pc::outb(pc::vga::kDacDataPort,
                     static_cast<uint8_t>(static_cast<uint16_t>(FadeEngine.WorkPalette[i][c]) >> 8));
        }
    }
}

void StepFade() {
    for (int i = FadeEngine.FirstColor; i < FadeEngine.EndColor; ++i) {
        for (int c = 0; c < 3; ++c) {
            // The sum is taken through uint16_t, so it wraps in 16 bits.
            FadeEngine.WorkPalette[i][c] = static_cast<int16_t>(
                static_cast<uint16_t>(FadeEngine.WorkPalette[i][c] + FadeEngine.StepTable[i][c]));
        }
    }
}

void RunFade() {
    // Each frame uploads before it steps, so the first frame shows the starting colours; the
    // upload after the loop shows the colours after all StepCount steps.
    for (int step = 0; step < FadeEngine.StepCount; ++step) {
        WaitRetrace();
        UploadPalette();
        StepFade();
    }
    UploadPalette();
}

void FadeToColor() {
    // 0 fades from the reader palette toward colour 0's RGB, darkening the window's colours into
    // its background.
    FadeTextWindow(0);
}
void FadeFromColor() {
    // 1 fades from colour 0's RGB back out to the reader palette.
    FadeTextWindow(1);
}
