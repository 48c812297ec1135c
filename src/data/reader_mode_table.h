// The register table that turns BIOS mode 13h into the reader's 360 x 240 planar mode: 25 entries,
// each two little-endian 16-bit words (port, value). The value's low byte is the register index and
// its high byte the data; for the Miscellaneous Output port (3C2h) only the high byte counts.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

constexpr size_t kReaderModeEntries = 25;
constexpr size_t kReaderModeEntryBytes = 4;

extern const std::array<uint8_t, kReaderModeEntries * kReaderModeEntryBytes> ReaderModeTable;
