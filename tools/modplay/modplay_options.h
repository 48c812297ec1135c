// The player tool's command line: FILE [--seconds S] [--wav OUT] [--trace OUT] [--gus-port P].
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

struct ModplayOptions {
    std::filesystem::path module;
    double seconds = 60;
    std::filesystem::path wavFile;    // empty: play live
    std::filesystem::path traceFile;  // empty: no trace
    uint16_t gusPort = 0x220;
};

// False with a message in `error` for a bad or missing argument.
bool ParseModplayOptions(int argc, const char* const* argv, ModplayOptions& options, std::string& error);
std::string ModplayUsage();
