// The player tool's command line: FILE [--seconds S] [--wav OUT] [--trace OUT] [--gus-port P], or --help.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

// Return codes: played (or usage asked for), the module cannot be played, the tool itself failed.
constexpr int kPlayed = 0;
constexpr int kModuleNotPlayed = 1;
constexpr int kToolFailed = 2;

struct ModplayOptions {
    std::filesystem::path module;
    double seconds = 60;
    std::filesystem::path wavFile;    // empty: play live
    std::filesystem::path traceFile;  // empty: no trace
    uint16_t gusPort = 0x220;
    bool help = false;
};

// False with a message in `error` for a bad or missing argument.
bool ParseModplayOptions(int argc, const char* const* argv, ModplayOptions& options, std::string& error);
std::string ModplayUsage();
