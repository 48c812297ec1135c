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
// Palette entry `index` in DAC units.
Colour EntryColour(const std::vector<artwork::Rgb>& palette, int index);
// A position 0..1 along the palette run first..last, blended between neighbours.
Colour Ramp(const std::vector<artwork::Rgb>& palette, int first, int last, float t);

using Scene = std::function<Colour(float x, float y)>;

// Samples the scene on a grid of points inside every pixel and averages them; each pixel becomes
// the palette index among 0..highest nearest in colour.
artwork::IndexedImage Paint(int width, int height, const Scene& scene,
                            const std::vector<artwork::Rgb>& palette, int highest);

}  // namespace artpaint
