/*
 * Turns the command line into HostOptions: arguments starting with -- are looked up first as flags
 * and then as options taking a value, written after = or as the next argument, and every other
 * argument is collected into the DOS command tail. Each value handler checks its value and returns
 * a description of what it should have been, which becomes the error message. After parsing, the
 * tail is cut to DOS's length and screenshots are checked against --frames; ChooseDataDirectory
 * and HostUsage serve the caller separately.
 */
#include "host/options.h"

#include <charconv>
#include <functional>
#include <map>

#include "host/gus_port.h"
#include "pc/dos.h"
#include "reader/text_formats.h"

namespace host {
namespace {

// Numbers are bounded to what makes sense: ten million frames are about 40 hours of the intro's
// 70 Hz; a window sixteen times 640 x 480 fills the largest displays.
constexpr uint64_t kMostFrames = 10'000'000;
constexpr int kLargestScale = 16;
constexpr uint32_t kLeastMemoryKb = 64;
constexpr uint32_t kMostMemoryKb = 1024;

template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(begin, end, value);
    // The whole text must be the number: "12" passes, while "", "12x", and "-1" for an unsigned
    // type fail.
    return begin != end && result.ec == std::errc() && result.ptr == end;
}

template <typename Number>
std::string WholeNumberFrom(Number lowest, Number highest) {
    return "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
}

// Empty when `text` is a whole number from `lowest` to `highest`; else what it should be.
template <typename Number>
std::string ReadBounded(const std::string& text, Number lowest, Number highest, Number& value) {
    Number read{};
    // value is left untouched on failure; "0" for --scale returns "a whole number from 1 to 16".
    if (!ParseNumber(text, read) || read < lowest || read > highest) return WholeNumberFrom(lowest, highest);
    value = read;
    return "";
}

// The path is assigned before the check, so an empty value still overwrites it, but the option
// then fails with `what`.
std::string NotEmpty(const std::string& value, std::filesystem::path& path, const char* what) {
    path = value;
    return value.empty() ? what : "";
}

// Each returns empty for a good value, else what the value should be.
using ValueHandler = std::function<std::string(const std::string& value, HostOptions& options)>;

const std::map<std::string, ValueHandler>& ValueOptions() {
    static const std::map<std::string, ValueHandler> handlers = {
        {"--data",
         [](const std::string& v, HostOptions& o) {
             // Marked as given even when the folder lacks the archive, so ChooseDataDirectory then
             // never looks beside the program.
             o.dataDirectoryGiven = true;
             return NotEmpty(v, o.dataDirectory, "a folder");
         }},
        {"--frames",
         [](const std::string& v, HostOptions& o) {
             uint64_t n = 0;
             // lastRetrace is set only on success, so a bad --frames leaves it as it was.
             const std::string expected = ReadBounded<uint64_t>(v, 1, kMostFrames, n);
             if (expected.empty()) o.lastRetrace = n;
             return expected;
         }},
        {"--keys", [](const std::string& v, HostOptions& o) { return NotEmpty(v, o.keyScript, "a file"); }},
        {"--record-keys",
         [](const std::string& v, HostOptions& o) { return NotEmpty(v, o.recordKeys, "a file"); }},
        {"--screenshot",
         [](const std::string& v, HostOptions& o) {
             const size_t colon = v.find(':');
             uint64_t n = 0;
             // The text before the first colon is the retrace and the rest the file, so
             // "300:shot.png" gives retrace 300 and shot.png; a missing colon or an empty file
             // name fails.
             if (colon == std::string::npos || colon + 1 == v.size() ||
                 !ReadBounded<uint64_t>(v.substr(0, colon), 1, kMostFrames, n).empty()) {
                 return "N:FILE.png, N " + WholeNumberFrom<uint64_t>(1, kMostFrames);
             }
             // Requests accumulate in command-line order, and one retrace may be requested more
             // than once.
             o.screenshots.push_back({n, v.substr(colon + 1)});
             return std::string();
         }},
        {"--trace", [](const std::string& v, HostOptions& o) { return NotEmpty(v, o.traceFile, "a file"); }},
        {"--wav", [](const std::string& v, HostOptions& o) { return NotEmpty(v, o.wavFile, "a file"); }},
        {"--scale",
         [](const std::string& v, HostOptions& o) { return ReadBounded(v, 1, kLargestScale, o.scale); }},
        {"--memory",
         [](const std::string& v, HostOptions& o) {
             uint32_t kb = 0;
             const std::string expected = ReadBounded(v, kLeastMemoryKb, kMostMemoryKb, kb);
             if (!expected.empty()) return expected + " (KB)";
             // kb is at most 1024, so the product fits easily in 32 bits: 640 gives 655360 bytes.
             o.memoryBytes = kb * 1024;
             return expected;
         }},
        {"--gus-port",
         [](const std::string& v, HostOptions& o) {
             return ParseGusPort(v, o.gusPort) ? "" : "200h, 210h, ... 260h, written 220, 220h or 0x220";
         }},
    };
    return handlers;
}

const std::map<std::string, std::function<void(HostOptions&)>>& FlagOptions() {
    static const std::map<std::string, std::function<void(HostOptions&)>> flags = {
        {"--headless", [](HostOptions& o) { o.headless = true; }},
        {"--fullscreen", [](HostOptions& o) { o.fullscreen = true; }},
        {"--help", [](HostOptions& o) { o.help = true; }},
        {"--version", [](HostOptions& o) { o.version = true; }},
    };
    return flags;
}

// A screenshot after the last frame could never be taken.
bool ScreenshotsWithinTheRun(const HostOptions& options, std::string& error) {
    for (const ScreenshotRequest& request : options.screenshots) {
        // Without --frames there is no last frame, so every screenshot is accepted.
        if (options.lastRetrace && request.retrace > *options.lastRetrace) {
            error = "--screenshot " + std::to_string(request.retrace) + ":" + request.file.string() +
                    " comes after the run's last frame (--frames " + std::to_string(*options.lastRetrace) +
                    "); it cannot be taken";
            return false;
        }
    }
    return true;
}

}  // namespace

bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error) {
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // Each argument without a leading -- is appended after a space, so the switches n and 3
        // give the tail " n 3".
        if (argument.rfind("--", 0) != 0) {
            tail += ' ' + argument;
            continue;
        }
        std::string value;
        bool inlineValue = false;
        // Only the first = splits, so --keys=a=b gives the value "a=b".
        if (const size_t equals = argument.find('='); equals != std::string::npos) {
            value = argument.substr(equals + 1);
            argument.resize(equals);
            inlineValue = true;
        }
        // A flag written with =, as --headless=1, is not taken as a flag; it falls to the value
        // table, where it is reported as unknown.
        if (const auto flag = FlagOptions().find(argument); flag != FlagOptions().end() && !inlineValue) {
            flag->second(options);
            continue;
        }
        const auto handler = ValueOptions().find(argument);
        if (handler == ValueOptions().end()) {
            error = "unknown option " + argument;
            return false;
        }
        if (!inlineValue) {
            // A value option last on the line has nothing to take and fails.
            if (i + 1 >= argc) {
                error = argument + " needs a value";
                return false;
            }
            // The next argument is taken even if it starts with --, so --keys --headless reads a
            // key script named --headless.
            value = argv[++i];
        }
        if (const std::string expected = handler->second(value, options); !expected.empty()) {
            // For example --scale 0 gives: bad value for --scale: '0' (give a whole number from 1
            // to 16).
            error = "bad value for " + argument + ": '" + value + "' (give " + expected + ")";
            return false;
        }
    }
    // Characters past pc::Dos::kMaxTailLength are dropped without an error.
    options.commandTail = tail.substr(0, pc::Dos::kMaxTailLength);
    // The screenshot check runs after every argument is read, so --frames may come before or after
    // --screenshot.
    return ScreenshotsWithinTheRun(options, error);
}

std::filesystem::path ChooseDataDirectory(const HostOptions& options, const std::filesystem::path& program) {
    std::error_code ignored;
    // A given --data is always used; otherwise the default folder wins if it holds
    // kArticleArchiveName, then the data folder beside the program, and the default is returned
    // when neither has it, with filesystem errors counting as absent.
    if (options.dataDirectoryGiven ||
        std::filesystem::exists(options.dataDirectory / kArticleArchiveName, ignored)) {
        return options.dataDirectory;
    }
    const std::filesystem::path beside = program.parent_path() / "data";
    return std::filesystem::exists(beside / kArticleArchiveName, ignored) ? beside : options.dataDirectory;
}

std::string HostUsage() {
    return "Usage: tamek2 [host options] [switches]\n"
           "\n"
           "Switches (single characters, anywhere on the line):\n"
           "  n or N           music off\n"
           "  0 .. 6           the UltraSound's port 200h .. 260h (the highest digit wins)\n"
           "\n"
           "Host options:\n"
           "  --data DIR       folder holding tamek2.001, tamek2.002 and tamek2.003 (default: the\n"
           "                   current folder, or the data folder beside the program)\n"
           "  --headless       run without window or sound device, on a virtual clock\n"
           "  --frames N       end the run after retrace N, as if the window were closed\n"
           "                   (1 .. 10000000)\n"
           "  --keys FILE      headless: key script, one event a line:\n"
           "                     FRAME down KEY | FRAME up KEY | FRAME raw HEX...   (# starts a comment)\n"
           "                   KEY: esc enter kpenter f1 f2 up down left right kp8 kp2 kp4 kp6 space,\n"
           "                        a letter or a digit\n"
           "  --record-keys FILE  live: write the keys as delivered, by retrace, as a key script that\n"
           "                   --keys replays headless frame for frame\n"
           "  --screenshot N:FILE.png   save the displayed image at retrace N (repeatable)\n"
           "  --trace FILE     one line per retrace: frame= hz= start= split= dac= screen=\n"
           "  --wav FILE       record the sound card's output (16-bit stereo at the card's rate;\n"
           "                   RF64 past 4 GiB)\n"
           "  --scale N        window size, N x 640 x 480 (1 .. 16)\n"
           "  --fullscreen     start in full screen (Alt+Enter toggles it)\n"
           "  --memory KB      conventional memory, 64 .. 1024 KB (default 640)\n"
           "  --gus-port P     where the UltraSound answers, 200h .. 260h (default 220h)\n"
           "  --help, --version\n"
           "\n"
           "Return codes: 0 a normal end (also --frames), 1 the program's own failure, 2 the host's\n"
           "(a bad option, a file it cannot write, no display), 130 or 143 stopped by SIGINT or SIGTERM\n"
           "(the files are finished first).\n";
}

}  // namespace host
