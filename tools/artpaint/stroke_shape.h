// Strokes placed on a canvas: the centre lines scaled and moved, drawn with a half-width. Gives the
// signed distance to the stroke's edge (negative inside) and how its edges catch the light.
#pragma once
#include <vector>

#include "artpaint/geometry.h"

namespace artpaint {

class StrokeShape {
  public:
    StrokeShape() = default;
    // Centre lines in glyph units, mapped by p * scale + origin, drawn `halfWidth` pixels each side.
    StrokeShape(const std::vector<Segment>& strokes, Vec2 origin, Vec2 scale, float halfWidth);

    void add(const StrokeShape& other);
    float distance(Vec2 p) const;
    // How far the edge near p faces a light at the upper left, -1..1, fading to 0 at the centre
    // line: the bevel of polished lettering.
    float edgeLight(Vec2 p) const;

  private:
    Vec2 outward(Vec2 p) const;  // unit gradient of the distance

    std::vector<Segment> segments_;
    float halfWidth_ = 0;
};

// The strokes of a text line, glyph after glyph, `gap` units apart, starting at `origin`.
StrokeShape TextStrokes(const char* text, Vec2 origin, Vec2 scale, float gap, float halfWidth);
// The width in pixels that TextStrokes covers between the centre lines of its first and last strokes.
float TextWidth(const char* text, float scaleX, float gap);

}  // namespace artpaint
