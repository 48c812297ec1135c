/*
 * Builds paths of straight segments with rounded corners. RoundedPath walks the corners and
 * replaces each rounded one with a quadratic curve from a point on the incoming leg, through the
 * corner as control point, to a point on the outgoing leg. AppendPolyline then joins the points
 * pairwise into segments, and DistanceToSegment gives a point's distance to one of them.
 */
#include "artpaint/geometry.h"

#include <algorithm>

namespace artpaint {

namespace {

constexpr int kCurveSteps = 8;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// The curve that rounds corner `at` between `before` and `after`, from one leg to the other.
std::vector<Vec2> FilletCurve(Vec2 before, Vec2 at, Vec2 after, float radius) {
    const Vec2 toBefore = before - at;
    const Vec2 toAfter = after - at;
    // The cosine of the angle between the two legs. The clamp keeps rounding error from pushing
    // acos outside -1..1.
    const float cosine = Dot(toBefore, toAfter) / (toBefore.length() * toAfter.length());
    const float halfAngle = std::acos(std::clamp(cosine, -1.0f, 1.0f)) / 2;
    // For a right angle the half angle is 45°, whose tangent is 1, so reach equals radius. Capping
    // at half of each leg keeps two fillets that share a leg from overlapping.
    const float reach = std::min({radius / std::tan(halfAngle), toBefore.length() / 2, toAfter.length() / 2});
    const Vec2 enter = at + toBefore * (reach / toBefore.length());
    const Vec2 leave = at + toAfter * (reach / toAfter.length());
    std::vector<Vec2> curve;
    for (int i = 0; i <= kCurveSteps; ++i) {
        const float t = static_cast<float>(i) / kCurveSteps;
        // At t 0 this is enter and at t 1 it is leave, giving kCurveSteps + 1 = 9 points.
        curve.push_back(enter * ((1 - t) * (1 - t)) + at * (2 * (1 - t) * t) + leave * (t * t));
    }
    return curve;
}

void AppendPolyline(const std::vector<Vec2>& points, std::vector<Segment>& out) {
    for (size_t i = 1; i < points.size(); ++i) out.push_back({points[i - 1], points[i]});
}

}  // namespace

float DistanceToSegment(Vec2 p, const Segment& segment) {
    const Vec2 along = segment.to - segment.from;
    const float lengthSquared = Dot(along, along);
    // The projection of p onto the segment is clamped to its ends. A zero-length segment measures
    // from its start point.
    const float t =
        lengthSquared > 0 ? std::clamp(Dot(p - segment.from, along) / lengthSquared, 0.0f, 1.0f) : 0;
    return (p - (segment.from + along * t)).length();
}

std::vector<Segment> RoundedPath(const std::vector<Corner>& corners, float defaultRound, bool closed) {
    const size_t count = corners.size();
    // The modulo wraps indices, so corner 0's previous corner is count - 1 and the last corner's
    // next corner is 0.
    auto point = [&](size_t i) { return Vec2{corners[i % count].x, corners[i % count].y}; };
    std::vector<Vec2> points;
    // An open path keeps its two end points sharp and rounds only corners 1..count-2; a closed
    // path rounds every corner.
    if (!closed) points.push_back(point(0));
    const size_t first = closed ? 0 : 1;
    const size_t last = closed ? count : count - 1;
    for (size_t i = first; i < last; ++i) {
        // A negative round takes defaultRound, and a radius of zero or less keeps a sharp corner.
        const float radius = corners[i].round < 0 ? defaultRound : corners[i].round;
        const Vec2 before = point(i + count - 1);
        if (radius <= 0) {
            points.push_back(point(i));
            continue;
        }
        const std::vector<Vec2> curve = FilletCurve(before, point(i), point(i + 1), radius);
        points.insert(points.end(), curve.begin(), curve.end());
    }
    // A closed path returns to its first point so that the last segment shuts it.
    if (closed)
        points.push_back(points.front());
    else
        points.push_back(point(count - 1));
    std::vector<Segment> segments;
    AppendPolyline(points, segments);
    return segments;
}

}  // namespace artpaint
