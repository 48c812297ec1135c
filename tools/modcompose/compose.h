// From song source text to the bytes of a MOD file.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "song.h"

namespace modcompose {

struct ComposedModule {
    Song song;
    std::vector<uint8_t> bytes;
    size_t patternBytes = 0;
    size_t sampleBytes = 0;
    double playSeconds = 0;  // until the song loops, by the player's timing
};

// Throws SongError for a faulty source.
ComposedModule ComposeModule(std::string_view source);

}  // namespace modcompose
