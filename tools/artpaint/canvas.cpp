#include "artpaint/canvas.h"

#include <limits>

namespace artpaint {

Colour Mix(Colour a, Colour b, float t) {
    return a * (1 - t) + b * t;
}

Colour DacColour(const uint8_t* rgb) {
    return {static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2])};
}

std::vector<Colour> Render(int width, int height, int samples, const Scene& scene) {
    std::vector<Colour> pixels;
    pixels.reserve(static_cast<size_t>(width) * height);
    const float weight = 1.0f / (samples * samples);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour sum;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    sum = sum + scene(x + (sx + 0.5f) / samples, y + (sy + 0.5f) / samples);
                }
            }
            pixels.push_back(sum * weight);
        }
    }
    return pixels;
}

namespace {

float DistanceSquared(Colour c, const artwork::Rgb& entry) {
    const float red = c.red - artwork::NarrowToDacComponent(entry.red);
    const float green = c.green - artwork::NarrowToDacComponent(entry.green);
    const float blue = c.blue - artwork::NarrowToDacComponent(entry.blue);
    return red * red + green * green + blue * blue;
}

}  // namespace

artwork::IndexedImage Quantize(int width, int height, const std::vector<Colour>& pixels,
                               const std::vector<artwork::Rgb>& palette, const std::vector<int>& allowed) {
    artwork::IndexedImage image(width, height);
    image.palette = palette;
    for (size_t i = 0; i < pixels.size(); ++i) {
        float best = std::numeric_limits<float>::max();
        for (const int index : allowed) {
            const float distance = DistanceSquared(pixels[i], palette[index]);
            if (distance < best) {
                best = distance;
                image.pixels[i] = static_cast<uint8_t>(index);
            }
        }
    }
    return image;
}

}  // namespace artpaint
