// The reader screen's palette: colours 0..39 used, 40..254 black, 255 white (never shown).
#pragma once
#include <array>
#include <cstdint>

extern const std::array<uint8_t, 768> ReaderPalette;
