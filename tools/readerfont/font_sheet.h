// A picture of the whole reader font for proofreading its glyphs: 16 x 16 cells in code order,
// each glyph magnified, with the cell's eighth row shaded so that the glyphs reaching into the
// space between lines stand out.
#pragma once
#include <cstdint>
#include <vector>

#include "artwork/indexed_image.h"

namespace readerfont {

// storedBytes: 256 glyphs of 64 bytes as StoredFontBytes makes them.
artwork::IndexedImage FontSheet(const std::vector<uint8_t>& storedBytes);

}  // namespace readerfont
