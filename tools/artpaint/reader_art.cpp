/*
 * Paints the reader's title strip and footer as point functions handed to ReaderScene::finish,
 * which paints them 360 pixels wide. Each painter holds the 8x8 font, a ReaderScene for colours,
 * and the title laid out once as strokes. operator() chooses by row and column among the rule and
 * bar, the column block, bitmap text and the chrome title, falling back to shaft or background.
 */
#include "artpaint/reader_art.h"

#include "artpaint/reader_scene.h"

namespace artpaint {

namespace {

constexpr int kHeaderHeight = 25;
constexpr int kLogoHeight = 46;
constexpr int kBarBottom = 18;  // the title bar's rows are 0..17, its rule row 18
constexpr char kTitle[] = "RETRACE";
constexpr char kIssue[] = "ISSUE 2";
constexpr char kTagline[] = "SCREENS . SOUND . CODE";
constexpr int kColumnLeft = 324;  // the column's capital and base span pixels 324..356
constexpr int kColumnRight = 356;
constexpr int kColumnBaseTop = 30;  // the column ends on its base in the footer's rows 30..40
constexpr int kColumnBaseBottom = 40;

// The block at the top and at the foot of the column, bevelled: lit above and left, dark below and right.
Colour ColumnBlock(const ReaderScene& scene, int x, int y, int top, int bottom) {
    // Outside the block the point is shaft, so the block sits on the column. Every fourth row from
    // top + 2 is a groove that stops 3 pixels short of each side.
    if (x < kColumnLeft || x > kColumnRight || y < top || y > bottom)
        return scene.shaft(static_cast<float>(x) + 0.5f);
    if (x == kColumnLeft || y == top) return scene.entry(kRampLight - 2);
    if (x == kColumnRight || y == bottom) return scene.entry(kBlack);
    const bool groove = (y - top) % 4 == 2 && x > kColumnLeft + 2 && x < kColumnRight - 2;
    return scene.ramp(groove ? 0.15f : 0.45f - 0.2f * (y - top) / (bottom - top));
}

class HeaderPainter {
  public:
    explicit HeaderPainter(const readerfont::Font& font)
        : font_(font), title_(TextStrokes(kTitle, {10, 4.3f}, {0.9f, 0.8f}, 5, 1.3f)) {}

    Colour operator()(float x, float y) const {
        const int column = static_cast<int>(x);
        const int row = static_cast<int>(y);
        // Rows 19..24 below the rule show background over the text width and shaft at the right.
        if (row > kBarBottom) return column < kTextWidth ? scene_.background() : scene_.shaft(x);
        // Row 0 lies outside the block and row 18 gets the shaft directly; columns 320..323 carry
        // the bar through.
        if (column >= kColumnLeft)
            return row < kBarBottom ? ColumnBlock(scene_, column, row, 1, kBarBottom - 1) : scene_.shaft(x);
        if (row == kBarBottom) return column < kTextWidth ? scene_.ramp(0.6f) : scene_.shaft(x);
        const Colour bar = row == 0 ? scene_.ramp(0.4f) : scene_.ramp(0.14f - 0.12f * y / kBarBottom);
        // ISSUE 2 is 56 pixels wide, so it starts at x = 256 and ends 8 pixels before x = 320.
        if (TextInk(font_, kIssue, kTextWidth - 8 - 8 * 7, 6, column, row)) return scene_.entry(kGreyLight);
        return scene_.lettering(title_, {x, y}, 3, 16, bar);
    }

  private:
    const readerfont::Font& font_;
    ReaderScene scene_;
    StrokeShape title_;
};

class LogoPainter {
  public:
    explicit LogoPainter(const readerfont::Font& font)
        : font_(font),
          title_(TextStrokes(kTitle, {(kTextWidth - TextWidth(kTitle, 2.2f, 5)) / 2, 6.6f}, {2.2f, 1.75f}, 5,
                             2.6f)) {}

    Colour operator()(float x, float y) const {
        const int column = static_cast<int>(x);
        const int row = static_cast<int>(y);
        if (row >= kLogoHeight - 1) return scene_.background();
        if (column >= kTextWidth) {
            return row <= kColumnBaseBottom
                       ? ColumnBlock(scene_, column, row, kColumnBaseTop, kColumnBaseBottom)
                       : scene_.background();
        }
        if (row == 0) return scene_.ramp(0.6f);
        const Colour behind =
            row % 2 == 0 && row > 2 && row < 34 ? scene_.entry(kRampDark) : scene_.background();
        // The tagline's 22 characters of 8 pixels are 176 wide, so it starts at x = 72.
        const int taglineLeft = (kTextWidth - 8 * static_cast<int>(sizeof kTagline - 1)) / 2;
        if (TextInk(font_, kTagline, taglineLeft, 35, column, row)) return scene_.entry(kGreyLight + 1);
        return scene_.lettering(title_, {x, y}, 4, 32, behind);
    }

  private:
    const readerfont::Font& font_;
    ReaderScene scene_;
    StrokeShape title_;
};

}  // namespace

artwork::IndexedImage PaintWindowHeader(const readerfont::Font& font) {
    const HeaderPainter painter(font);
    return ReaderScene().finish(kHeaderHeight, painter);
}

artwork::IndexedImage PaintLogo(const readerfont::Font& font) {
    const LogoPainter painter(font);
    return ReaderScene().finish(kLogoHeight, painter);
}

}  // namespace artpaint
