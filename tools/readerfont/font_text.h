// The 8x8 font as text art: 256 blocks in code order, each a header line "0xNN <char>" and 8 rows
// of 8 characters, "#" ink and "." background. Comment lines ("#...") come only before the first block.
#pragma once
#include <array>
#include <filesystem>

namespace readerfont {

using Glyph = std::array<std::array<bool, 8>, 8>;  // [row][column], true = ink
using Font = std::array<Glyph, 256>;

// Throws artwork::InputError naming the file and line when the text breaks the format.
Font ReadFontText(const std::filesystem::path& file);

}  // namespace readerfont
