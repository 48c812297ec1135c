/*
 * Provides ReaderScene, which copies the reader palette's entries 0..21 and paints from them:
 * single entries, a blended ramp over entries 6..21, the column's shaft, chrome and rimmed
 * lettering over stroke shapes, and finish, which paints a 360-wide image. TextInk tests one pixel
 * of bitmap text in the reader's 8x8 face.
 */
#include "artpaint/reader_scene.h"

#include <algorithm>
#include <cmath>

#include "data/reader_palette.h"
#include "readerfont/reader_glyphs.h"

namespace artpaint {

namespace {

constexpr float kShaftLeft = 331;
constexpr float kShaftRight = 349;
constexpr float kRailLeft = 327;
constexpr float kRailRight = 353;

}  // namespace

ReaderScene::ReaderScene() {
    for (int i = 0; i <= kHighestArtColour; ++i) {
        palette_.push_back({artwork::WidenDacComponent(ReaderPalette[3 * i]),
                            artwork::WidenDacComponent(ReaderPalette[3 * i + 1]),
                            artwork::WidenDacComponent(ReaderPalette[3 * i + 2])});
    }
}

Colour ReaderScene::entry(int index) const {
    return EntryColour(palette_, index);
}

Colour ReaderScene::ramp(float t) const {
    return Ramp(palette_, kRampDark, kRampLight, t);
}

Colour ReaderScene::shaft(float x) const {
    if (x >= kShaftLeft && x < kShaftRight) {
        // A round shaft lit from the left: bright a third of the way across, dark at the edges.
        const float across = (x - kShaftLeft) / (kShaftRight - kShaftLeft);
        // The sine peaks where across^0.75 = 0.5, about 0.4 across (x ≈ 338).
        return ramp(0.95f * std::pow(std::sin(3.14159f * std::pow(across, 0.75f)), 1.5f));
    }
    if (std::floor(x) == kRailLeft || std::floor(x) == kRailRight) return entry(kRampDark + 4);
    return background();
}

Colour ReaderScene::chrome(const StrokeShape& letters, Vec2 p, float top, float bottom) const {
    const float height = std::clamp((p.y - top) / (bottom - top), 0.0f, 1.0f);
    // base falls from 1 to about 0.58 at 0.52 of the height, drops to 0.12 there to form the
    // horizon, then climbs to about 0.65 at the foot.
    const float base = height < 0.52f ? 1.0f - 0.8f * height : 0.12f + 1.1f * (height - 0.52f);
    return ramp(base + 0.3f * letters.edgeLight(p));
}

Colour ReaderScene::lettering(const StrokeShape& letters, Vec2 p, float top, float bottom,
                              Colour behind) const {
    const float distance = letters.distance(p);
    if (distance < 0) return chrome(letters, p, top, bottom);
    if (distance < 1) return entry(kBlack);
    // Testing the point shifted up and left by (1.5, 2) puts the shadow below and to the right of
    // the letters.
    if (letters.distance(p - Vec2{1.5f, 2}) < 1) return Mix(behind, entry(kBlack), 0.8f);
    return behind;
}

artwork::IndexedImage ReaderScene::finish(int height, const Scene& scene) const {
    return Paint(kReaderWidth, height, scene, palette_, kHighestArtColour);
}

bool TextInk(const readerfont::Font& font, const std::string& text, int left, int top, int x, int y) {
    const int column = (x - left) / 8;
    // The x < left test is needed because integer division truncates towards zero, so an x just
    // left of `left` would otherwise give column 0.
    if (x < left || y < top || y >= top + 8 || column >= static_cast<int>(text.size())) return false;
    const int code = static_cast<unsigned char>(text[column]);
    return readerfont::ReaderGlyph(code, font[code])[y - top][(x - left) % 8];
}

}  // namespace artpaint
