// Reads a song source (the text format described in assets/music/README.md) into a Song.
#pragma once
#include <string_view>

#include "song.h"

namespace modcompose {

// Throws SongError with the line number of the first fault.
Song ParseSong(std::string_view text);

}  // namespace modcompose
