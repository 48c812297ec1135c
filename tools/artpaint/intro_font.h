// Paints the intro's font: 40 glyphs of 16 x 19 in a picture of 10 x 4 cells, colours 0..12.
#pragma once
#include "artwork/indexed_image.h"

namespace artpaint {

artwork::IndexedImage PaintIntroFont();

}  // namespace artpaint
