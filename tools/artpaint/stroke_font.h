// A rounded, geometric display face drawn as strokes: capitals, digits and . , -. Each glyph's
// centre lines lie in a box 11 units wide and 13 high (y down); the strokes are drawn around them
// with a chosen half-width, so one face serves both the intro's letters and the title lettering.
#pragma once
#include <vector>

#include "artpaint/geometry.h"

namespace artpaint {

constexpr float kStrokeBoxWidth = 11;
constexpr float kStrokeBoxHeight = 13;

// The centre lines of the glyph for c; empty for characters the face does not have.
std::vector<Segment> GlyphStrokes(char c);

}  // namespace artpaint
