// The pieces the reader's pictures are painted from, in the reader palette's colours.
#pragma once
#include <string>
#include <vector>

#include "artpaint/canvas.h"
#include "artpaint/stroke_shape.h"
#include "artwork/indexed_image.h"
#include "readerfont/font_text.h"

namespace artpaint {

constexpr int kReaderWidth = 360;
constexpr int kTextWidth = 320;
constexpr int kHighestArtColour = 21;
constexpr int kRampDark = 6;  // 6..21: dark purple to white
constexpr int kRampLight = 21;
constexpr int kGreyLight = 2;  // 2..4: greys, light to dark
constexpr int kBlack = 5;

class ReaderScene {
  public:
    ReaderScene();

    Colour entry(int index) const;
    Colour background() const { return entry(0); }
    // A position 0..1 along the purple-to-white ramp, blended between neighbours.
    Colour ramp(float t) const;
    // The column's shaft: the same colours on every row, so that the text rows can repeat it.
    Colour shaft(float x) const;
    // Polished lettering between `top` and `bottom`: light above a horizon, dark below it and
    // lighter again to the foot; edges towards the upper left catch the light.
    Colour chrome(const StrokeShape& letters, Vec2 p, float top, float bottom) const;
    // Lettering with a dark rim and a drop shadow over `behind`.
    Colour lettering(const StrokeShape& letters, Vec2 p, float top, float bottom, Colour behind) const;

    artwork::IndexedImage finish(int height, const Scene& scene) const;

  private:
    std::vector<artwork::Rgb> palette_;
};

// Whether text in the reader's own 8x8 face, with its top left at (left, top), has ink at pixel (x, y).
bool TextInk(const readerfont::Font& font, const std::string& text, int left, int top, int x, int y);

}  // namespace artpaint
