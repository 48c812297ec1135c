/*
 * Sequential DOS reads that track the position, so skip becomes a seek from it.
 */
#include "music/module_reader.h"

#include <cstring>

#include "pc/platform.h"

void ModuleReader::read(uint8_t* destination, uint16_t count) {
    uint16_t got = 0;
    if (!pc::DosRead(handle_, destination, count, got)) got = 0;
    // A failed or short read leaves zeros for missing bytes.
    std::memset(destination + got, 0, count - got);
    position_ += count;
}

void ModuleReader::seek(uint32_t position) {
    pc::DosSeek(handle_, position);
    position_ = position;
}
