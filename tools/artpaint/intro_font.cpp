#include "artpaint/intro_font.h"

#include <algorithm>
#include <cmath>

#include "artpaint/intro_palette.h"
#include "artpaint/stroke_font.h"
#include "artpaint/stroke_shape.h"

namespace artpaint {

namespace {

constexpr int kCellWidth = 16;
constexpr int kCellHeight = 19;
constexpr int kColumns = 10;
constexpr int kSamples = 4;
constexpr char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890.,-";
// The centre lines' box sits so that 3-pixel strokes fill rows 1..16 and columns 1..14.
constexpr Vec2 kBoxOrigin{2.5f, 2.5f};
constexpr float kHalfWidth = 1.5f;
constexpr float kHyphenHalfWidth = 1.0f;  // the hyphen is two rows thick

float Coverage(const StrokeShape& shape, float x, float y) {
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            inside += shape.distance({x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples}) < 0;
        }
    }
    return static_cast<float>(inside) / (kSamples * kSamples);
}

// Chrome: bright at the top, darkening towards a horizon below the middle, then lighter again;
// edges facing the light at the upper left are lit, the others shaded.
float Brightness(const StrokeShape& shape, Vec2 p, float cellTop) {
    const float height = (p.y - cellTop - 1) / 16;
    const float base = height < 0.5f ? 1.0f - 0.75f * height : 0.3f + 0.8f * (height - 0.5f);
    return std::clamp(base + 0.3f * shape.edgeLight(p), 0.15f, 1.0f);
}

void PaintGlyph(artwork::IndexedImage& font, int glyph) {
    const char c = kCharacters[glyph];
    const Vec2 cell{static_cast<float>(glyph % kColumns * kCellWidth),
                    static_cast<float>(glyph / kColumns * kCellHeight)};
    const StrokeShape shape(GlyphStrokes(c), cell + kBoxOrigin, {1, 1},
                            c == '-' ? kHyphenHalfWidth : kHalfWidth);
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            const float px = cell.x + x;
            const float py = cell.y + y;
            const float light = Coverage(shape, px, py) * Brightness(shape, {px + 0.5f, py + 0.5f}, cell.y);
            font.at(static_cast<int>(px), static_cast<int>(py)) =
                static_cast<uint8_t>(std::lround(light * kIntroShades));
        }
    }
}

}  // namespace

artwork::IndexedImage PaintIntroFont() {
    artwork::IndexedImage font(kColumns * kCellWidth, 4 * kCellHeight);
    font.palette = IntroPalette();
    for (int glyph = 0; glyph + 1 < static_cast<int>(sizeof kCharacters); ++glyph) PaintGlyph(font, glyph);
    return font;
}

}  // namespace artpaint
