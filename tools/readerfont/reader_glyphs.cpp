#include "readerfont/reader_glyphs.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace readerfont {

namespace {

using Line = std::array<bool, 8>;

bool IsBlank(const Line& line) {
    return std::none_of(line.begin(), line.end(), [](bool ink) { return ink; });
}

int Difference(const Line& a, const Line& b) {
    int count = 0;
    for (int i = 0; i < 8; ++i) count += a[i] != b[i];
    return count;
}

Glyph Transposed(const Glyph& glyph) {
    Glyph result{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) result[x][y] = glyph[y][x];
    }
    return result;
}

// The adjacent pair of rows most alike, nearest the middle on a tie: merging it loses the least.
int MostAlikePair(const Glyph& glyph) {
    int best = 3;
    for (int first = 0; first < 7; ++first) {
        const int difference = Difference(glyph[first], glyph[first + 1]);
        const int bestDifference = Difference(glyph[best], glyph[best + 1]);
        if (difference < bestDifference ||
            (difference == bestDifference && std::abs(2 * first - 6) < std::abs(2 * best - 6))) {
            best = first;
        }
    }
    return best;
}

// Lowercase letters with a tail below the baseline: g, j, p, q, y, and c cedilla, y diaeresis and
// mu. They keep the tail in row 7, under the next line's first row as in the PC's text modes, so
// that their bodies stand on the x-height with the other lowercase letters.
bool HasDescender(int code) {
    constexpr int kDescenders[] = {'g', 'j', 'p', 'q', 'y', 0x87, 0x98, 0xE6};
    return std::find(std::begin(kDescenders), std::end(kDescenders), code) != std::end(kDescenders);
}

// Frees row 7: a glyph with row 0 free moves up a row (its shape kept whole); otherwise the two
// most alike neighbouring rows are merged.
Glyph FreeLastRow(Glyph glyph) {
    if (IsBlank(glyph[7])) return glyph;
    int removed = 0;
    if (!IsBlank(glyph[0])) {
        const int pair = MostAlikePair(glyph);
        for (int x = 0; x < 8; ++x) glyph[pair][x] = glyph[pair][x] || glyph[pair + 1][x];
        removed = pair + 1;
    }
    std::copy(glyph.begin() + removed + 1, glyph.end(), glyph.begin() + removed);
    glyph[7] = Line{};
    return glyph;
}

// A glyph whose ink spans exactly columns 0..5 gets its column 2 twice, keeping it symmetric.
Glyph WidenToSeven(Glyph glyph) {
    Glyph columns = Transposed(glyph);
    if (IsBlank(columns[0]) || IsBlank(columns[5]) || !IsBlank(columns[6])) return glyph;
    std::copy_backward(columns.begin() + 2, columns.begin() + 6, columns.begin() + 7);
    return Transposed(columns);
}

}  // namespace

Glyph ReaderGlyph(int code, const Glyph& source) {
    if (code >= kFirstBoxGlyph && code <= kLastBoxGlyph) return source;
    const Glyph rowsFitted = HasDescender(code) ? source : FreeLastRow(source);
    const Glyph fitted = Transposed(FreeLastRow(Transposed(rowsFitted)));
    return WidenToSeven(fitted);
}

std::vector<uint8_t> StoredFontBytes(const Font& source) {
    std::vector<uint8_t> bytes;
    for (int code = 0; code < 256; ++code) {
        const Glyph glyph = ReaderGlyph(code, source[code]);
        for (const Line& row : glyph) {
            for (const bool ink : row) bytes.push_back(ink ? kInk : 0);
        }
    }
    return bytes;
}

}  // namespace readerfont
