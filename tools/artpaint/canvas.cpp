/*
 * Turns a scene function into an indexed image. Render averages a kSamples × kSamples grid of
 * scene samples for each pixel, row by row. Paint then gives each averaged colour the palette
 * index among 0..highest with the smallest squared RGB distance. EntryColour narrows each palette
 * entry to DAC units before it is compared, and Ramp and Mix blend palette entries so that scenes
 * can build gradients.
 */
#include "artpaint/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace artpaint {

namespace {

constexpr int kSamples = 4;  // a pixel is sampled on kSamples x kSamples points

std::vector<Colour> Render(int width, int height, const Scene& scene) {
    std::vector<Colour> pixels;
    pixels.reserve(static_cast<size_t>(width) * height);
    // Each of the 16 samples weighs 1/16, so the sum becomes their mean.
    const float weight = 1.0f / (kSamples * kSamples);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour sum;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // The samples sit at offsets 0.125, 0.375, 0.625 and 0.875 inside the pixel,
                    // the centres of a 4 × 4 grid.
                    sum = sum + scene(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples);
                }
            }
            // Row-major order matches the index i that Paint uses into image.pixels.
            pixels.push_back(sum * weight);
        }
    }
    return pixels;
}

// Left squared because it is only compared, never shown.
float DistanceSquared(Colour a, Colour b) {
    const float red = a.red - b.red;
    const float green = a.green - b.green;
    const float blue = a.blue - b.blue;
    return red * red + green * green + blue * blue;
}

}  // namespace

Colour Mix(Colour a, Colour b, float t) {
    return a * (1 - t) + b * t;
}

Colour EntryColour(const std::vector<artwork::Rgb>& palette, int index) {
    const artwork::Rgb& rgb = palette[index];
    return {static_cast<float>(artwork::NarrowToDacComponent(rgb.red)),
            static_cast<float>(artwork::NarrowToDacComponent(rgb.green)),
            static_cast<float>(artwork::NarrowToDacComponent(rgb.blue))};
}

Colour Ramp(const std::vector<artwork::Rgb>& palette, int first, int last, float t) {
    // Worked case: with first 10, last 14 and t 0.6, at is 2.4, so entries 12 and 13 blend by 0.4.
    // At t 1, at is 4 and below is 14; the min keeps the neighbour at 14, so the blend weight 0
    // returns entry 14 exactly.
    const float at = std::clamp(t, 0.0f, 1.0f) * (last - first);
    const int below = std::min(first + static_cast<int>(at), last);
    return Mix(EntryColour(palette, below), EntryColour(palette, std::min(below + 1, last)),
               at - std::floor(at));
}

artwork::IndexedImage Paint(int width, int height, const Scene& scene,
                            const std::vector<artwork::Rgb>& palette, int highest) {
    const std::vector<Colour> pixels = Render(width, height, scene);
    artwork::IndexedImage image(width, height);
    image.palette = palette;
    for (size_t i = 0; i < pixels.size(); ++i) {
        float best = std::numeric_limits<float>::max();
        for (int index = 0; index <= highest; ++index) {
            const float distance = DistanceSquared(pixels[i], EntryColour(palette, index));
            // The strict comparison lets the lowest index win a tie.
            if (distance < best) {
                best = distance;
                image.pixels[i] = static_cast<uint8_t>(index);
            }
        }
    }
    return image;
}

}  // namespace artpaint
