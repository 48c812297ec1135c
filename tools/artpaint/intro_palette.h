// The intro's palette: 0 black, 1..12 the letters' shades from deep blue to white, 13..45 the
// picture's colours, 46..127 black.
#pragma once
#include <vector>

#include "artwork/indexed_image.h"

namespace artpaint {

constexpr int kIntroShades = 12;

// Named colours of the picture.
enum IntroColour : int {
    kSkyTop = 13,  // 13..22: the sky from night blue down to the glow at the horizon
    kSkyHorizon = 22,
    kSunTop = 23,  // 23..27: the sun from yellow down to pink
    kSunBottom = 27,
    kMountainFar = 28,
    kMountainNear = 29,
    kMountainRim = 30,
    kFloorDark = 31,
    kFloor = 32,
    kGridBright = 33,
    kGrid = 34,
    kGridFaint = 35,
    kCaseBlack = 36,  // 36..40: the cases of the monitor and the speakers, dark to light
    kCaseLight = 40,
    kGlass = 41,
    kGlassGlow = 42,
    kTraceFaint = 43,
    kTrace = 44,
    kTraceCore = 45,
};

std::vector<artwork::Rgb> IntroPalette();

}  // namespace artpaint
