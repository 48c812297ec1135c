// One cell of pattern text, "NOTE SS EFF": a tracker note or "---", a sample number 01..31 or "..",
// an effect of three hex digits or "...". Example: "C-2 03 A04".
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "song.h"

namespace modcompose {

// Parses a cell; throws SongError (line 0) naming the faulty part. Effects the player ignores
// (7, 8, E0, E3..E8, EE, EF) and breaks to rows beyond 63 are refused.
Cell ParseCell(std::string_view text);

// The 4 bytes of a cell in a module: sample high nibble with period bits 11..8, period bits 7..0,
// sample low nibble with the effect number, effect parameter.
std::array<uint8_t, 4> EncodeCell(const Cell& cell);

}  // namespace modcompose
