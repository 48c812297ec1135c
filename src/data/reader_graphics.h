// The reader's pictures in planar form, plane 0 block first: the WindowHeader (360 x 25) at byte 0,
// plane p at 2250 p; the Logo (360 x 46) at byte 9000, plane p at 9000 + 4140 p. Colours 0..21.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

constexpr size_t kWindowHeaderOffset = 0;
constexpr size_t kWindowHeaderPlaneBytes = 2250;
constexpr size_t kLogoOffset = 9000;
constexpr size_t kLogoPlaneBytes = 4140;
constexpr size_t kReaderGraphicsBytes = kLogoOffset + 4 * kLogoPlaneBytes;

extern const std::array<uint8_t, kReaderGraphicsBytes> ReaderGraphics;
