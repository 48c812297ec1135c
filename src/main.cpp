// Splits the host options from the DOS command tail and starts a host.
#include <cstdio>
#include <filesystem>
#include <string>

#include "host/headless_host.h"
#include "host/live_host.h"
#include "host/options.h"

int main(int argc, char** argv) {
    host::HostOptions options;
    std::string error;
    // A parse failure returns 2, and help or version returns 0, before any data directory is
    // chosen or any host is started.
    if (!host::ParseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "tamek2: %s\n\n%s", error.c_str(), host::HostUsage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(host::HostUsage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tamek2 %s\n", TAMEK2_VERSION);
        return 0;
    }
    // If read_symlink fails, the error goes into ignored and an empty path is returned, and
    // ChooseDataDirectory receives it as it is.
    std::error_code ignored;
    options.dataDirectory =
        host::ChooseDataDirectory(options, std::filesystem::read_symlink("/proc/self/exe", ignored));
    // The chosen host's return value becomes the process exit status.
    return options.headless ? host::RunHeadless(options) : host::RunLive(options);
}
