/*
 * Turns centre lines into a shape with a signed distance. Construction scales and moves the
 * segments into place, and distance is the nearest segment's distance minus the half-width,
 * negative inside. outward and edgeLight derive a normal and an upper-left light term from that
 * distance, and TextStrokes lays out a string one placed glyph at a time.
 */
#include "artpaint/stroke_shape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "artpaint/stroke_font.h"

namespace artpaint {

StrokeShape::StrokeShape(const std::vector<Segment>& strokes, Vec2 origin, Vec2 scale, float halfWidth)
    : halfWidth_(halfWidth) {
    auto place = [&](Vec2 p) { return Vec2{origin.x + p.x * scale.x, origin.y + p.y * scale.y}; };
    for (const Segment& s : strokes) segments_.push_back({place(s.from), place(s.to)});
}

void StrokeShape::add(const StrokeShape& other) {
    segments_.insert(segments_.end(), other.segments_.begin(), other.segments_.end());
    // The shape keeps a single half-width, so the last added glyph's width applies to all
    // segments.
    halfWidth_ = other.halfWidth_;
}

float StrokeShape::distance(Vec2 p) const {
    float nearest = std::numeric_limits<float>::max();
    for (const Segment& s : segments_) nearest = std::min(nearest, DistanceToSegment(p, s));
    return nearest - halfWidth_;
}

Vec2 StrokeShape::outward(Vec2 p) const {
    constexpr float kStep = 0.25f;
    const Vec2 gradient{distance(p + Vec2{kStep, 0}) - distance(p - Vec2{kStep, 0}),
                        distance(p + Vec2{0, kStep}) - distance(p - Vec2{0, kStep})};
    const float length = gradient.length();
    return length > 0 ? gradient * (1 / length) : Vec2{0, -1};
}

float StrokeShape::edgeLight(Vec2 p) const {
    // edge is 0 on a centre line and 1 at the outline, e.g. halfWidth 1.5 and distance −0.75 give
    // 0.5.
    const float edge = std::clamp(1 + distance(p) / halfWidth_, 0.0f, 1.0f);
    const Vec2 normal = outward(p);
    return -(normal.x + normal.y) / std::sqrt(2.0f) * edge;
}

StrokeShape TextStrokes(const char* text, Vec2 origin, Vec2 scale, float gap, float halfWidth) {
    StrokeShape shape;
    float x = origin.x;
    for (const char* c = text; *c; ++c) {
        shape.add(StrokeShape(GlyphStrokes(*c), {x, origin.y}, scale, halfWidth));
        x += (kStrokeBoxWidth + gap) * scale.x;
    }
    return shape;
}

float TextWidth(const char* text, float scaleX, float gap) {
    const float count = static_cast<float>(std::strlen(text));
    return (count * kStrokeBoxWidth + (count - 1) * gap) * scaleX;
}

}  // namespace artpaint
