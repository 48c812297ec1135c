/*
 * Validates the intro's font and picture PNGs, then packs them into one byte block. The block
 * holds the 40 glyphs from a grid of ten columns and four rows, then the picture's pixels, then
 * 128 palette entries narrowed to 6-bit components. Each glyph may only use its allowed rows, and
 * the font's palette entries 0..12 must equal the picture's.
 */
#include "artwork/intro_data.h"

#include <string>

#include "artwork/image_checks.h"
#include "artwork/indexed_image.h"
#include "artwork/input_error.h"

namespace artwork {

namespace {

struct GlyphRows {
    int glyph;
    int first;
    int last;  // the shape rows; every other row of the glyph must be colour 0
};

// Rows 0, 17 and 18 separate the lines of text; the punctuation sits where a reader expects it.
constexpr GlyphRows kShapeRows[] = {
    {kGlyphFullStop, 12, 16}, {kGlyphComma, 12, 16}, {kGlyphHyphen, 8, 9}, {kGlyphBlank, 1, 0}};

// Glyphs not listed in kShapeRows may use rows 1..16. The blank's range, first 1 past last 0, is
// empty.
GlyphRows ShapeRowsOf(int glyph) {
    for (const GlyphRows& rows : kShapeRows) {
        if (rows.glyph == glyph) return rows;
    }
    return {glyph, 1, 16};
}

void RequireGlyphRowsBlank(const std::filesystem::path& file, const IndexedImage& font, int glyph) {
    const GlyphRows rows = ShapeRowsOf(glyph);
    // Cells are laid out ten to a row: glyph 23 is column 3, row 2, so its cell starts at pixel
    // (48, 38).
    const int left = glyph % kIntroFontColumns * kIntroGlyphWidth;
    const int top = glyph / kIntroFontColumns * kIntroGlyphHeight;
    const std::string what = "glyph " + std::to_string(glyph) + " may only use rows " +
                             std::to_string(rows.first) + ".." + std::to_string(rows.last);
    // An empty range means every pixel of the cell must be colour 0.
    if (rows.first > rows.last) {
        RequireBlank(file, font, left, top, kIntroGlyphWidth, kIntroGlyphHeight, "glyph 39 is the blank");
        return;
    }
    // Checks the rows above `first` and those below `last`; for the hyphen (8..9) these are rows
    // 0..7 and 10..18.
    RequireBlank(file, font, left, top, kIntroGlyphWidth, rows.first, what);
    RequireBlank(file, font, left, top + rows.last + 1, kIntroGlyphWidth, kIntroGlyphHeight - rows.last - 1,
                 what);
}

IndexedImage ReadFont(const std::filesystem::path& file) {
    IndexedImage font = ReadIndexedPng(file);
    // Four rows of ten glyphs: 160 x 76 pixels.
    RequireSize(file, font, kIntroFontColumns * kIntroGlyphWidth,
                kIntroGlyphCount / kIntroFontColumns * kIntroGlyphHeight);
    RequireColoursUpTo(file, font, kIntroFontShades);
    for (int glyph = 0; glyph < kIntroGlyphCount; ++glyph) RequireGlyphRowsBlank(file, font, glyph);
    return font;
}

IndexedImage ReadPicture(const std::filesystem::path& file) {
    IndexedImage picture = ReadIndexedPng(file);
    RequireSize(file, picture, kIntroPictureWidth, kIntroPictureHeight);
    RequireColoursUpTo(file, picture, kIntroPictureColours - 1);
    // The blank glyph's cell takes its last line from the bytes that follow the font.
    RequireBlank(file, picture, 0, 0, kIntroGlyphWidth, 1, "the blank glyph's last line is read from here");
    // AppendPalette stores only the first 128 entries, so a longer palette is refused rather than
    // cut.
    if (picture.palette.size() > kIntroPaletteEntries) {
        throw InputError(file, "has " + std::to_string(picture.palette.size()) +
                                   " palette entries, at most " + std::to_string(kIntroPaletteEntries) +
                                   " are stored");
    }
    if (!(picture.palette.front() == Rgb{})) throw InputError(file, "palette entry 0 must be black");
    return picture;
}

// The font's shades are the picture palette's entries 1..12; the font picture must show the same.
void RequireSameShades(const std::filesystem::path& fontFile, const IndexedImage& font,
                       const IndexedImage& picture) {
    for (int i = 0; i <= kIntroFontShades; ++i) {
        // A palette that has no entry i counts as a mismatch, so both palettes need at least 13
        // entries.
        const bool same = i < static_cast<int>(font.palette.size()) &&
                          i < static_cast<int>(picture.palette.size()) &&
                          font.palette[i] == picture.palette[i];
        if (!same)
            throw InputError(fontFile, "palette entry " + std::to_string(i) + " differs from the picture's");
    }
}

void AppendGlyphs(const IndexedImage& font, std::vector<uint8_t>& out) {
    for (int glyph = 0; glyph < kIntroGlyphCount; ++glyph) {
        // Each glyph is written row by row as 304 bytes, in glyph order, so glyph g starts at byte
        // g * 304 of the block.
        const int left = glyph % kIntroFontColumns * kIntroGlyphWidth;
        const int top = glyph / kIntroFontColumns * kIntroGlyphHeight;
        for (int y = 0; y < kIntroGlyphHeight; ++y) {
            for (int x = 0; x < kIntroGlyphWidth; ++x) out.push_back(font.at(left + x, top + y));
        }
    }
}

void AppendPalette(const IndexedImage& picture, std::vector<uint8_t>& out) {
    for (int i = 0; i < kIntroPaletteEntries; ++i) {
        // Entries past the end of the picture's palette are written as black, so the palette part
        // is always 128 * 3 = 384 bytes.
        const Rgb entry = i < static_cast<int>(picture.palette.size()) ? picture.palette[i] : Rgb{};
        for (const uint8_t component : {entry.red, entry.green, entry.blue}) {
            // Dropping the low two bits undoes WidenDacComponent exactly: 63 widens to 255, and
            // 255 narrows back to 63.
            out.push_back(NarrowToDacComponent(component));
        }
    }
}

}  // namespace

// Both files are read and checked on their own before their shades are compared. The block is
// 12160 glyph bytes, then 25600 picture bytes, then 384 palette bytes: 38144 in all.
std::vector<uint8_t> ConvertIntroData(const std::filesystem::path& fontFile,
                                      const std::filesystem::path& pictureFile) {
    const IndexedImage font = ReadFont(fontFile);
    const IndexedImage picture = ReadPicture(pictureFile);
    RequireSameShades(fontFile, font, picture);
    std::vector<uint8_t> bytes;
    AppendGlyphs(font, bytes);
    bytes.insert(bytes.end(), picture.pixels.begin(), picture.pixels.end());
    AppendPalette(picture, bytes);
    return bytes;
}

}  // namespace artwork
