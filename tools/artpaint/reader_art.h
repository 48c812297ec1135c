// Paints the reader's pictures in colours 0..21 of the reader palette: the WindowHeader (360 x 25),
// a title strip over the text window, and the Logo (360 x 46), the footer below it. A column runs
// down the right-hand side: its capital in the title strip, its shaft down every text row (the
// title strip's last row is copied there) and its base in the footer.
#pragma once
#include "artwork/indexed_image.h"
#include "readerfont/font_text.h"

namespace artpaint {

artwork::IndexedImage PaintWindowHeader(const readerfont::Font& font);
artwork::IndexedImage PaintLogo(const readerfont::Font& font);

}  // namespace artpaint
