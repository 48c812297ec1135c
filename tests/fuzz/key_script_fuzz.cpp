// Any bytes as a key script: parsed, and every retrace it names looked up.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "host/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    host::KeyScript script;
    std::string error;
    if (script.parse(input, error)) {
        for (uint64_t retrace = 1; retrace < 64; ++retrace) script.bytesFor(retrace);
    } else if (error.find("line") == std::string::npos) {
        __builtin_trap();  // a refusal always names the line
    }
    return 0;
}
