// Host options: arguments that begin with "--". Every other argument goes into the DOS command tail.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct ScreenshotRequest {
    uint64_t retrace;
    std::filesystem::path file;
};

struct HostOptions {
    bool headless = false;
    std::filesystem::path dataDirectory = ".";
    bool dataDirectoryGiven = false;
    std::optional<uint64_t> lastRetrace;  // --frames
    std::filesystem::path keyScript;
    std::filesystem::path recordKeys;  // live: the keys delivered, as a key script
    std::vector<ScreenshotRequest> screenshots;
    std::filesystem::path traceFile;
    std::filesystem::path wavFile;
    int scale = 0;  // 0: chosen from the desktop
    bool fullscreen = false;
    uint32_t memoryBytes = 640 * 1024;
    uint16_t gusPort = 0x220;
    bool help = false;
    bool version = false;
    std::string commandTail;  // with its leading blank, at most 127 characters
};

// False with a message in `error` for an unknown option or a bad value.
bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error);

// Without --data: the current folder, or the "data" folder beside `program` when only that one holds
// the issue (a build tree started from anywhere).
std::filesystem::path ChooseDataDirectory(const HostOptions& options, const std::filesystem::path& program);
std::string HostUsage();

}  // namespace host
