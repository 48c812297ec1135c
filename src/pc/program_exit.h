// How the program ends from any call depth: DOS terminate (and the host, when the window closes or
// the frame limit is reached) throws ProgramExit, which only the host's entry catches.
#pragma once
#include <cstdint>

namespace pc {

struct ProgramExit {
    uint8_t returnCode;
};

}  // namespace pc
