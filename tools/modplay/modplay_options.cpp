/*
 * Parses the player tool's command line into ModplayOptions and supplies its usage text. Arguments
 * are read left to right. --help sets a flag, and any argument that does not start with -- is the
 * single module path. Every other -- option takes the next argument as its value, and a later
 * repeat replaces an earlier one. Failure returns false with a message in error.
 */
#include "modplay_options.h"

#include <charconv>

#include "host/gus_port.h"

namespace {

// The upper limit for --seconds, one day. The usage text writes it out separately as 86400, so the
// two must change together.
constexpr int kMostSeconds = 24 * 60 * 60;

bool ParseSeconds(const std::string& text, double& seconds) {
    const char* end = text.data() + text.size();
    double read = 0;
    // from_chars accepts no leading blank or plus sign, and the whole text must be consumed: "90"
    // and "1.5" pass, while "90s" and "-3" fail. NaN fails because every comparison with it is
    // false.
    const auto [at, error] = std::from_chars(text.data(), end, read);
    if (error != std::errc() || at != end || !(read > 0 && read <= kMostSeconds)) return false;
    seconds = read;
    return true;
}

}  // namespace

bool ParseModplayOptions(int argc, const char* const* argv, ModplayOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help") {
            options.help = true;
            continue;
        }
        if (argument.rfind("--", 0) != 0) {
            // A single dash or a bare word counts as the module, and a second one is an error. The
            // comma operator stores the message and then returns false.
            if (!options.module.empty()) return error = "more than one module file", false;
            options.module = argument;
            continue;
        }
        // The next argument is taken as the value even when it starts with --, so `--wav --trace`
        // names a WAV file called --trace.
        if (i + 1 >= argc) return error = argument + " needs a value", false;
        const std::string value = argv[++i];
        if (argument == "--seconds") {
            if (!ParseSeconds(value, options.seconds)) {
                return error = "bad --seconds " + value + " (give more than 0 and at most " +
                               std::to_string(kMostSeconds) + ", a day)",
                       false;
            }
        } else if (argument == "--gus-port") {
            // The rules for port text belong to host::ParseGusPort.
            if (!host::ParseGusPort(value, options.gusPort)) return error = "bad --gus-port " + value, false;
        } else if (argument == "--wav") {
            options.wavFile = value;
        } else if (argument == "--trace") {
            options.traceFile = value;
        } else {
            return error = "unknown option " + argument, false;
        }
    }
    // --help alone is valid; without it, a module must be given.
    if (options.module.empty() && !options.help) return error = "no module file given", false;
    return true;
}

std::string ModplayUsage() {
    return "usage: tamek2-modplay FILE [--seconds S] [--wav OUT] [--trace OUT] [--gus-port P]\n"
           "       tamek2-modplay --help\n"
           "  plays a MOD file through the magazine's player and sound card model; live, one status\n"
           "  line shows order, pattern, row, speed and tempo, and the time played of the song's\n"
           "  length\n"
           "  --seconds S    how long to play, at most 86400 (a day; default 60)\n"
           "  --wav OUT      render into a WAV file on the virtual clock instead of playing live\n"
           "                 (RF64 past 4 GiB)\n"
           "  --trace OUT    one line per tick: tick, order position, row, speed, tick increment (hex),\n"
           "                 then sample:period:frequency:volume of each channel\n"
           "  --gus-port P   the card's base port, 200 .. 260 hexadecimal: 220, 220h or 0x220\n"
           "                 (default 220)\n"
           "  --help         this text\n"
           "exit codes:\n"
           "  0  played (or this text shown)\n"
           "  1  the module cannot be played: not found, not enough memory, or another format\n"
           "     (XM, S3M, IT)\n"
           "  2  a bad command line, a file that cannot be written, or no sound device\n"
           "  130, 143  stopped by SIGINT or SIGTERM (the WAV and the trace are finished first)\n";
}
