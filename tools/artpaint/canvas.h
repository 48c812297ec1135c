// A true-colour canvas for painting, supersampled, then reduced to the nearest of a set of palette
// colours: edges and gradients come out as steps along the palette's ramps.
#pragma once
#include <functional>
#include <vector>

#include "artwork/indexed_image.h"

namespace artpaint {

// A colour in DAC units, 0..63 a component.
struct Colour {
    float red = 0;
    float green = 0;
    float blue = 0;
    Colour operator+(Colour o) const { return {red + o.red, green + o.green, blue + o.blue}; }
    Colour operator*(float s) const { return {red * s, green * s, blue * s}; }
};

Colour Mix(Colour a, Colour b, float t);
Colour DacColour(const uint8_t* rgb);

using Scene = std::function<Colour(float x, float y)>;

// Samples the scene on a grid of samples x samples points inside every pixel and averages them.
std::vector<Colour> Render(int width, int height, int samples, const Scene& scene);

// Each pixel becomes the palette index, among `allowed`, nearest in colour.
artwork::IndexedImage Quantize(int width, int height, const std::vector<Colour>& pixels,
                               const std::vector<artwork::Rgb>& palette, const std::vector<int>& allowed);

}  // namespace artpaint
