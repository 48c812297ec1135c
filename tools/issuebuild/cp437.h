// Code page 437: the 256 characters of the reader's font, with the symbols of 01h..1Fh and 7Fh.
#pragma once
#include <cstdint>
#include <optional>

namespace issuebuild {

// The code that shows character c, if the code page has it. Code 0 has no character.
std::optional<uint8_t> Cp437FromUnicode(char32_t c);

// The character that code shows; code 0 reads as a blank.
char32_t UnicodeFromCp437(uint8_t code);

// Codes 176..223: shades, box-drawing lines and blocks, which join their neighbours.
bool IsBoxOrBlock(uint8_t code);

}  // namespace issuebuild
