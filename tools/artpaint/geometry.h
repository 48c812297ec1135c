// Plane geometry for painting: points, strokes made of line segments, and their distance fields.
#pragma once
#include <cmath>
#include <vector>

namespace artpaint {

struct Vec2 {
    float x = 0;
    float y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    float length() const { return std::hypot(x, y); }
};

struct Segment {
    Vec2 from;
    Vec2 to;
};

float DistanceToSegment(Vec2 p, const Segment& segment);

// A path's corner point; `round` is the radius of the fillet that replaces the corner (0: sharp).
struct Corner {
    float x;
    float y;
    float round = -1;  // below 0: the path's default radius
};

// Segments along the points, each inner corner rounded by a quadratic curve; `closed` joins the
// last point back to the first (and rounds that corner too).
std::vector<Segment> RoundedPath(const std::vector<Corner>& corners, float defaultRound, bool closed);

}  // namespace artpaint
