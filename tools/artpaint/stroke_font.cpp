/*
 * Holds the stroke face's glyphs as centre-line segments in the 11 × 13 box and returns them by
 * character. Each glyph is built from Line for single segments and from Path or Loop for open or
 * closed polylines, both rounded by RoundedPath with a default radius of 4. Join concatenates the
 * parts, the table is built once on first use, and GlyphStrokes returns a copy of an entry.
 */
#include "artpaint/stroke_font.h"

#include <map>

namespace artpaint {

namespace {

constexpr float kRound = 4;  // the face's usual corner radius
constexpr float kW = kStrokeBoxWidth;
constexpr float kH = kStrokeBoxHeight;
constexpr float kMid = 6;  // the height of middle bars, a little above the centre

using Strokes = std::vector<Segment>;

Strokes Path(const std::vector<Corner>& corners) {
    // Corners keep round = −1 unless given, so they take kRound; a third value of 0 makes a sharp
    // corner.
    return RoundedPath(corners, kRound, false);
}
Strokes Loop(const std::vector<Corner>& corners) {
    // The last point joins the first and that corner is rounded too, as in 'O'.
    return RoundedPath(corners, kRound, true);
}
Strokes Line(float x0, float y0, float x1, float y1) {
    return {{{x0, y0}, {x1, y1}}};
}

// Parts keep their order, but StrokeShape measures only the union of the segments, so order does
// not change the drawing.
Strokes Join(std::initializer_list<Strokes> parts) {
    Strokes all;
    for (const Strokes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::map<char, Strokes>& Glyphs() {
    // Coordinates run x 0..11 and y 0..13 downward. Zero radii keep corners sharp where strokes
    // must meet at an angle: 'D' is sharp on its straight left side and rounded on the right, and
    // 'V' has a sharp point at the bottom.
    static const std::map<char, Strokes> glyphs = {
        {'A', Join({Path({{0, kH}, {0, 0}, {kW, 0}, {kW, kH}}), Line(0, kMid + 1, kW, kMid + 1)})},
        {'B', Join({Loop({{0, 0, 0}, {kW - 2, 0}, {kW - 2, kMid, 2}, {kW, kMid, 2}, {kW, kH}, {0, kH, 0}}),
                    Line(0, kMid, kW - 2, kMid)})},
        {'C', Path({{kW, 0}, {0, 0}, {0, kH}, {kW, kH}})},
        {'D', Loop({{0, 0, 0}, {kW, 0}, {kW, kH}, {0, kH, 0}})},
        {'E', Join({Path({{kW, 0}, {0, 0, 0}, {0, kH, 0}, {kW, kH}}), Line(0, kMid, kW - 3, kMid)})},
        {'F', Join({Path({{kW, 0}, {0, 0, 0}, {0, kH}}), Line(0, kMid, kW - 3, kMid)})},
        {'G', Path({{kW, 0}, {0, 0}, {0, kH}, {kW, kH}, {kW, kMid + 1, 0}, {kW / 2, kMid + 1}})},
        {'H', Join({Line(0, 0, 0, kH), Line(kW, 0, kW, kH), Line(0, kMid, kW, kMid)})},
        {'I', Join({Line(5, 0, 5, kH), Line(1, 0, 9, 0), Line(1, kH, 9, kH)})},
        {'J', Path({{kW, 0}, {kW, kH}, {0, kH}, {0, kH - 4}})},
        {'K', Join({Line(0, 0, 0, kH), Path({{kW, 0}, {2, kMid + 0.5f, 0}, {kW, kH}})})},
        {'L', Path({{0, 0}, {0, kH, 0}, {kW, kH}})},
        {'M', Join({Path({{0, kH}, {0, 0}, {kW, 0}, {kW, kH}}), Line(5.5f, 0, 5.5f, kH - 3)})},
        {'N', Path({{0, kH}, {0, 0, 0}, {kW, kH, 0}, {kW, 0}})},
        {'O', Loop({{0, 0}, {kW, 0}, {kW, kH}, {0, kH}})},
        {'P', Path({{0, kH}, {0, 0, 0}, {kW, 0}, {kW, kMid + 1}, {0, kMid + 1, 0}})},
        {'Q', Join({Loop({{0, 0}, {kW, 0}, {kW, kH}, {0, kH}}), Line(6, kH - 5, kW, kH)})},
        {'R', Join({Path({{0, kH}, {0, 0, 0}, {kW, 0}, {kW, kMid}, {0, kMid, 0}}), Line(5, kMid, kW, kH)})},
        {'S', Path({{kW, 0}, {0, 0}, {0, kMid}, {kW, kMid}, {kW, kH}, {0, kH}})},
        {'T', Join({Line(0, 0, kW, 0), Line(5.5f, 0, 5.5f, kH)})},
        {'U', Path({{0, 0}, {0, kH}, {kW, kH}, {kW, 0}})},
        {'V', Path({{0, 0}, {5.5f, kH, 0}, {kW, 0}})},
        {'W', Join({Path({{0, 0}, {0, kH}, {kW, kH}, {kW, 0}}), Line(5.5f, 3, 5.5f, kH)})},
        {'X', Join({Line(0, 0, kW, kH), Line(kW, 0, 0, kH)})},
        {'Y', Join({Path({{0, 0}, {5.5f, kMid + 1, 0}, {kW, 0}}), Line(5.5f, kMid + 1, 5.5f, kH)})},
        {'Z', Path({{0, 0}, {kW, 0, 0}, {0, kH, 0}, {kW, kH}})},
        {'1', Join({Path({{1.5f, 3}, {5.5f, 0, 0}, {5.5f, kH}}), Line(1.5f, kH, 9.5f, kH)})},
        {'2', Path({{0, 0}, {kW, 0}, {kW, kMid}, {0, kMid}, {0, kH, 0}, {kW, kH}})},
        {'3', Join({Path({{0, 0}, {kW, 0}, {kW, kH}, {0, kH}}), Line(3, kMid, kW, kMid)})},
        {'4', Join({Path({{0, 0}, {0, kMid + 2, 0}, {kW, kMid + 2}}), Line(8, 3, 8, kH)})},
        {'5', Path({{kW, 0}, {0, 0, 0}, {0, kMid, 0}, {kW, kMid}, {kW, kH}, {0, kH}})},
        {'6', Path({{kW, 0}, {0, 0}, {0, kH}, {kW, kH}, {kW, kMid}, {0, kMid}})},
        {'7', Path({{0, 0}, {kW, 0, 0}, {4.5f, kH}})},
        {'8', Join({Loop({{0, 0}, {kW, 0}, {kW, kH}, {0, kH}}), Line(0, kMid, kW, kMid)})},
        {'9', Path({{0, kH}, {kW, kH}, {kW, 0}, {0, 0}, {0, kMid + 1}, {kW, kMid + 1}})},
        {'0', Join({Loop({{1, 0}, {kW - 1, 0}, {kW - 1, kH}, {1, kH}}), Line(3.5f, kH - 3.5f, 7.5f, 3.5f)})},
        {'.', Line(5, kH - 1, 5, kH)},
        {',', Path({{5.5f, kH - 2}, {5.5f, kH - 1, 1}, {4, kH}})},
        {'-', Line(2, kMid + 0.5f, 9, kMid + 0.5f)},
    };
    return glyphs;
}

}  // namespace

std::vector<Segment> GlyphStrokes(char c) {
    const auto it = Glyphs().find(c);
    // Characters not in the table, such as lowercase or a space, give no segments; TextStrokes
    // still advances past them, so a space shows as a gap.
    return it == Glyphs().end() ? std::vector<Segment>{} : it->second;
}

}  // namespace artpaint
