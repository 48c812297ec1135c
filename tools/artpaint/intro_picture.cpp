/*
 * Paints the intro picture by computing a colour for any continuous point and handing that
 * function to Paint with the intro palette. Painter::scene layers the parts back to front: sky or
 * floor split at the horizon, then the monitor, then the speaker. Each layer takes the colour so
 * far and returns it unchanged outside its own shape. The sky applies its gradient, stars, sun and
 * mountains in that order, so the mountains cover the sun's lower edge.
 */
#include "artpaint/intro_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "artpaint/canvas.h"
#include "artpaint/intro_palette.h"

namespace artpaint {

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 80;
constexpr float kHorizon = 50;
constexpr float kSunX = 160;
constexpr float kSunRadius = 31;

class Painter {
  public:
    Painter() : palette_(IntroPalette()) {}

    Colour scene(float x, float y) const {
        if (y < 1) return {};  // the top row stays black
        Colour colour = y < kHorizon ? sky(x, y) : floor(x, y);
        colour = monitor(x, y, colour);
        return speaker(x, y, colour);
    }

    const std::vector<artwork::Rgb>& palette() const { return palette_; }

  private:
    Colour entry(int index) const { return EntryColour(palette_, index); }
    Colour ramp(int first, int last, float t) const { return Ramp(palette_, first, last, t); }

    Colour sky(float x, float y) const {
        const float fromTop = (y - 1) / (kHorizon - 1);
        // fromTop runs from 0 at y = 1 to 1 at the horizon; squaring it keeps the upper sky near
        // the night end. The y / 6 factor darkens the first rows, e.g. y = 3 gives half
        // brightness.
        Colour colour = ramp(kSkyTop, kSkyHorizon, fromTop * fromTop * 1.1f) * std::min(1.0f, y / 6);
        colour = star(x, y, colour);
        colour = sun(x, y, colour);
        return mountains(x, y, colour);
    }

    static uint32_t Hash(int x, int y) {
        uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return h ^ (h >> 16);
    }

    Colour star(float x, float y, Colour sky) const {
        const int px = static_cast<int>(x);
        const int py = static_cast<int>(y);
        // Stars fall only in rows 0..30, on about one pixel in 97. A second hash with the
        // arguments swapped makes roughly a third of them the white letter shade and the rest
        // entry 8.
        if (py > 30 || Hash(px, py) % 97 != 0) return sky;
        return Mix(sky, entry(Hash(py, px) % 3 == 0 ? kIntroShades : 8), 0.9f);
    }

    Colour sun(float x, float y, Colour sky) const {
        const float distance = std::hypot(x - kSunX, y - kHorizon);
        if (distance > kSunRadius) {
            // Outside the disc the glow fades over 14 pixels, e.g. at distance 38 glow is 0.5 and
            // the sun colour is mixed in at about 0.09.
            const float glow = std::max(0.0f, 1 - (distance - kSunRadius) / 14);
            return Mix(sky, entry(kSunBottom), 0.35f * glow * glow);
        }
        // Bands cut from the lower half, widening towards the horizon.
        constexpr float kBands[][2] = {{34.5f, 35.5f}, {38.5f, 40}, {42, 44}, {45.5f, 48}};
        for (const auto& band : kBands) {
            if (y >= band[0] && y < band[1]) return sky;
        }
        return ramp(kSunTop, kSunBottom, (y - (kHorizon - kSunRadius)) / kSunRadius);
    }

    static float RidgeHeight(float x) {
        constexpr float kPeaks[][3] = {{14, 17, 0.9f}, {52, 11, 0.7f},   {86, 14, 0.8f},  {120, 7, 0.9f},
                                       {205, 8, 0.8f}, {240, 16, 0.75f}, {276, 10, 0.9f}, {306, 15, 0.8f}};
        float height = 0;
        // Each peak is {centre x, height, falloff per pixel}, and the ridge is the highest of
        // these triangles or 0; e.g. at x = 20 the first peak gives 17 − 6 × 0.9 = 11.6.
        for (const auto& peak : kPeaks) height = std::max(height, peak[1] - std::abs(x - peak[0]) * peak[2]);
        return height;
    }

    Colour mountains(float x, float y, Colour sky) const {
        const float ridge = kHorizon - RidgeHeight(x);
        if (y < ridge) return sky;
        // Where the ridge rises to the right, the slope faces left and its top 1.2 rows take the
        // rim colour.
        const bool litSide = RidgeHeight(x - 1) < RidgeHeight(x + 1);
        if (y < ridge + 1.2f) return entry(litSide ? kMountainRim : kMountainNear);
        return Mix(entry(kMountainNear), entry(kMountainFar), std::min(1.0f, (y - ridge) / 8));
    }

    Colour floor(float x, float y) const {
        const float depth = (y - kHorizon) / (kHeight - kHorizon);  // 0 at the horizon, 1 in front
        Colour colour = Mix(entry(kFloorDark), entry(kFloor), depth);
        const float line = std::max(gridLine(x, y), y < kHorizon + 1 ? 1.0f : 0.0f);
        // At the horizon t is 0.75, towards the faint end; from depth ≈ 0.47 forward it is 0, the
        // brightest grid colour.
        const Colour grid = ramp(kGridBright, kGridFaint, 1 - std::min(1.0f, depth * 1.6f + 0.25f));
        colour = Mix(colour, grid, line);
        return colour * std::min(1.0f, (kHeight - y) / 5 + 0.35f);
    }

    // How much of a grid line covers the point: lines across at even steps of depth, lines along
    // the floor meeting at the sun's centre.
    static float gridLine(float x, float y) {
        const float below = y - kHorizon;
        // z = 30 / below is a row's depth, so cross lines at each half unit of z bunch up towards
        // the horizon. Multiplying the fractional remainder by below² / 18 turns it into rows,
        // since near the horizon depth changes faster per row.
        const float z = 30 / below;
        const float across = std::abs(z * 2 - std::round(z * 2)) * below * below / 18;
        const float along =
            std::abs((x - kSunX) / below * 3 / 4 - std::round((x - kSunX) / below * 3 / 4)) * below * 4 / 3;
        return std::max(std::clamp(1.2f - across, 0.0f, 1.0f), std::clamp(1.0f - along, 0.0f, 1.0f));
    }

    // A rounded rectangle's signed distance (negative inside).
    static float Box(float x, float y, float left, float top, float right, float bottom, float round) {
        const float qx = std::abs(x - (left + right) / 2) - ((right - left) / 2 - round);
        const float qy = std::abs(y - (top + bottom) / 2) - ((bottom - top) / 2 - round);
        // Shrinks the box by the radius, measures to that inner box and subtracts the radius,
        // which yields distance to the rounded outline outside and the negative distance to the
        // nearest side inside.
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - round;
    }

    Colour monitor(float x, float y, Colour behind) const {
        if (Box(x, y, 52, 64, 76, 73, 1) < 0)
            return ramp(kCaseLight - 1, kCaseBlack + 1, (y - 64) / 9);                                // neck
        if (Box(x, y, 38, 71, 90, 76, 2) < 0) return ramp(kCaseLight - 1, kCaseBlack, (y - 71) / 5);  // foot
        const float body = Box(x, y, 22, 10, 106, 66, 5);
        if (body >= 0) return behind;
        if (body > -1.2f) return entry(x + y < 100 ? kCaseLight : kCaseBlack + 1);  // lit and shaded rims
        const float screen = Box(x, y, 31, 17, 97, 56, 6);
        if (screen >= 0) {
            const bool led = std::hypot(x - 98, y - 61) < 1.6f;
            return led ? entry(kTrace) : ramp(kCaseLight - 1, kCaseBlack + 1, (y - 10) / 56);
        }
        if (screen > -1.5f) return entry(kCaseBlack);  // the bezel's inner edge
        return glass(x, y, -screen);
    }

    // The trace: a tone swelling and fading across the screen.
    static float Wave(float x) {
        const float u = x - 31;
        // A sine of period about 21 pixels around y = 36.5, its amplitude 9 scaled between 0.2 and
        // 1.0 by a slower sine, so the trace stays in rows 27.5..45.5 of the screen's 17..56.
        return 36.5f + 9 * std::sin(u * 0.3f) * (0.6f + 0.4f * std::sin(u * 0.06f + 1));
    }

    Colour glass(float x, float y, float depthInside) const {
        const float slope = (Wave(x + 0.25f) - Wave(x - 0.25f)) * 2;
        // The slope comes from a difference over half a pixel; dividing the vertical gap by sqrt(1
        // + slope²) approximates the perpendicular distance, so steep parts are not drawn thinner.
        const float distance = std::abs(y - Wave(x)) / std::sqrt(1 + slope * slope);
        Colour colour = Mix(entry(kGlassGlow), entry(kGlass), std::min(1.0f, depthInside / 10));
        if (static_cast<int>(y) % 2 == 1) colour = colour * 0.8f;  // scanlines
        colour = Mix(colour, entry(kTraceFaint), std::clamp(1 - (distance - 1.2f) / 2.5f, 0.0f, 0.6f));
        colour = Mix(colour, entry(kTrace), std::clamp(1.6f - distance, 0.0f, 1.0f));
        return Mix(colour, entry(kTraceCore), std::clamp(0.9f - distance, 0.0f, 1.0f));
    }

    Colour speaker(float x, float y, Colour behind) const {
        const float cabinet = Box(x, y, 226, 8, 290, 76, 3);
        if (cabinet >= 0) return behind;
        if (cabinet > -1.2f) return entry(x - 226 < 76 - y ? kCaseLight - 1 : kCaseBlack);
        for (const auto& [cx, cy, radius] :
             {std::tuple{258.0f, 25.0f, 10.0f}, std::tuple{258.0f, 55.0f, 17.0f}}) {
            const float distance = std::hypot(x - cx, y - cy);
            if (distance < radius) return cone(x - cx, y - cy, distance / radius);
        }
        return ramp(kCaseBlack + 2, kCaseBlack, (y - 8) / 68);
    }

    // A cone seen from the front: a light surround, the cone darkening inwards, a lit dust cap.
    Colour cone(float dx, float dy, float fromCentre) const {
        // lit ranges about 0.005..0.995 and is highest towards the upper left; the 0.01 avoids
        // dividing by zero at the centre.
        const float lit = std::clamp(0.5f - (dx + dy) / (std::hypot(dx, dy) + 0.01f) * 0.35f, 0.0f, 1.0f);
        if (fromCentre > 0.86f) return ramp(kCaseBlack, kCaseLight, lit * 0.8f);
        if (fromCentre > 0.8f) return entry(kCaseBlack);
        if (fromCentre < 0.3f) return ramp(kCaseBlack + 1, kCaseLight, 1 - (dx + dy + 6) / 14);
        return ramp(kCaseBlack, kCaseBlack + 2, fromCentre * (1 - lit * 0.5f));
    }

    std::vector<artwork::Rgb> palette_;
};

}  // namespace

artwork::IndexedImage PaintIntroPicture() {
    const Painter painter;
    const Scene scene = [&](float x, float y) { return painter.scene(x, y); };
    return Paint(kWidth, kHeight, scene, painter.palette(), kTraceCore);
}

}  // namespace artpaint
