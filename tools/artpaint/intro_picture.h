// Paints the intro's picture, 320 x 80 in colours 0..45: a sunset over a glowing grid, with a monitor
// showing a waveform on the left and a loudspeaker on the right.
#pragma once
#include "artwork/indexed_image.h"

namespace artpaint {

artwork::IndexedImage PaintIntroPicture();

}  // namespace artpaint
