#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "data/glyph_map.h"
#include "data/intro_data.h"
#include "display/vga_helpers.h"
#include "intro/intro.h"
#include "intro/intro_layout.h"
#include "intro/intro_page.h"
#include "pc/platform.h"
#include "support/machine_test.h"

namespace {

constexpr uint8_t kUntouched = 0xAA;
constexpr int kGlyphBytes = 304;

class IntroPageTest : public testing_support::MachineTest {
  protected:
    void SetUp() override {
        SetIntroMode();
        SetMapMask(0x0F);
        for (uint16_t offset = 0; offset < 64000; ++offset) pc::VideoWrite(offset, kUntouched);
    }
    void TearDown() override { ResetIntro(); }

    // The intro mode's pixel (x, line) of the memory starting at plane byte `base`.
    uint8_t pixel(uint16_t base, int x, int line) const {
        return machine.vga.plane(x % 4, static_cast<uint16_t>(base + kIntroLineBytes * line + x / 4));
    }
};

// Collects the first few mismatches so a broken layout reports where it went wrong.
class Mismatches {
  public:
    void check(uint8_t actual, uint8_t expected, int x, int line) {
        if (actual == expected) return;
        if (++count_ <= 5) {
            text_ << " (x " << x << ", line " << line << "): " << int(actual) << " != " << int(expected);
        }
    }
    int count() const { return count_; }
    std::string text() const { return text_.str(); }

  private:
    int count_ = 0;
    std::ostringstream text_;
};

// A glyph whose 16 x 19 pixels and following row all differ from their neighbours and from zero.
std::array<uint8_t, kGlyphBytes + 16> KnownGlyph() {
    std::array<uint8_t, kGlyphBytes + 16> glyph{};
    for (size_t i = 0; i < glyph.size(); ++i) glyph[i] = static_cast<uint8_t>(1 + i % 160);
    return glyph;
}

TEST_F(IntroPageTest, GlyphPixelsLandInTheirPlanesBytesAndLines) {
    const auto glyph = KnownGlyph();
    const uint16_t cell = kLowerPageArea + 2 * 1600 + 7 * 4;  // row 2, column 7
    DrawGlyphCell(glyph.data(), cell);
    Mismatches mismatches;
    for (int line = 0; line < 20; ++line) {
        for (int x = 0; x < 16; ++x) mismatches.check(pixel(cell, x, line), glyph[16 * line + x], x, line);
        for (const int outside : {-4, -1, 16, 19})
            mismatches.check(pixel(cell, outside, line), kUntouched, outside, line);
    }
    for (const int line : {-1, 20}) {
        for (int x = 0; x < 16; ++x) mismatches.check(pixel(cell, x, line), kUntouched, x, line);
    }
    EXPECT_EQ(mismatches.count(), 0) << mismatches.text();
}

TEST_F(IntroPageTest, BlankGlyphDrawsAnEmptyCellFromTheStoredFont) {
    const uint16_t cell = kUpperPageArea + 5 * 1600 + 19 * 4;  // the last cell of a page
    DrawGlyphCell(IntroData.data() + kBlankGlyph * kGlyphBytes, cell);
    Mismatches mismatches;
    for (int line = 0; line < 20; ++line) {
        for (int x = 0; x < 16; ++x) mismatches.check(pixel(cell, x, line), 0, x, line);
    }
    EXPECT_EQ(mismatches.count(), 0) << mismatches.text();
}

// Each page, drawn into alternating areas as the intro does, shows its 120 characters in 6 rows of
// 20 cells with a blank line under each glyph, and leaves the rest of video memory alone.
TEST_F(IntroPageTest, PagesShowTheirTextInRowsOfCells) {
    for (int page = 0; page < 7; ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        const uint16_t area = page % 2 == 0 ? kUpperPageArea : kLowerPageArea;
        const uint16_t first = static_cast<uint16_t>(120 * page);
        IntroTextPosition = first;
        DrawIntroPage(area);
        EXPECT_EQ(IntroTextPosition, first + 120);
        Mismatches mismatches;
        for (int line = 0; line < 120; ++line) {
            for (int x = 0; x < 320; ++x) {
                const uint8_t glyph =
                    GlyphMap[static_cast<uint8_t>(IntroText[first + 20 * (line / 20) + x / 16])];
                const int glyphRow = line % 20;
                const uint8_t expected =
                    glyphRow == 19 ? 0 : IntroData[kGlyphBytes * glyph + 16 * glyphRow + x % 16];
                mismatches.check(pixel(area, x, line), expected, x, line);
            }
        }
        for (int x = 0; x < 320; ++x) {
            mismatches.check(pixel(kPictureArea, x, 0), kUntouched, x, 120);
            mismatches.check(pixel(kLowerPageArea, x, 120), kUntouched, x, 320);
        }
        EXPECT_EQ(mismatches.count(), 0) << mismatches.text();
    }
}

TEST_F(IntroPageTest, ResetIntroStartsTheTextAgain) {
    IntroTextPosition = 0;
    DrawIntroPage(kUpperPageArea);
    ASSERT_EQ(IntroTextPosition, 120);
    ResetIntro();
    EXPECT_EQ(IntroTextPosition, 0);
}

}  // namespace
