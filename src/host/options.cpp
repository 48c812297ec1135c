#include "host/options.h"

#include <charconv>
#include <functional>
#include <map>

#include "host/gus_port.h"
#include "pc/dos.h"
#include "reader/text_formats.h"

namespace host {
namespace {

template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(begin, end, value);
    return begin != end && result.ec == std::errc() && result.ptr == end;
}

using ValueHandler = std::function<bool(const std::string& value, HostOptions& options)>;

const std::map<std::string, ValueHandler>& ValueOptions() {
    static const std::map<std::string, ValueHandler> handlers = {
        {"--data",
         [](const std::string& v, HostOptions& o) {
             o.dataDirectory = v;
             o.dataDirectoryGiven = true;
             return !v.empty();
         }},
        {"--frames",
         [](const std::string& v, HostOptions& o) {
             uint64_t n = 0;
             if (!ParseNumber(v, n) || n == 0) return false;
             o.lastRetrace = n;
             return true;
         }},
        {"--keys",
         [](const std::string& v, HostOptions& o) {
             o.keyScript = v;
             return !v.empty();
         }},
        {"--record-keys",
         [](const std::string& v, HostOptions& o) {
             o.recordKeys = v;
             return !v.empty();
         }},
        {"--screenshot",
         [](const std::string& v, HostOptions& o) {
             const size_t colon = v.find(':');
             uint64_t n = 0;
             if (colon == std::string::npos || !ParseNumber(v.substr(0, colon), n) || n == 0) return false;
             o.screenshots.push_back({n, v.substr(colon + 1)});
             return colon + 1 < v.size();
         }},
        {"--trace",
         [](const std::string& v, HostOptions& o) {
             o.traceFile = v;
             return !v.empty();
         }},
        {"--wav",
         [](const std::string& v, HostOptions& o) {
             o.wavFile = v;
             return !v.empty();
         }},
        {"--scale",
         [](const std::string& v, HostOptions& o) { return ParseNumber(v, o.scale) && o.scale >= 1; }},
        {"--memory",
         [](const std::string& v, HostOptions& o) {
             uint32_t kb = 0;
             if (!ParseNumber(v, kb) || kb < 64 || kb > 1024) return false;
             o.memoryBytes = kb * 1024;
             return true;
         }},
        {"--gus-port", [](const std::string& v, HostOptions& o) { return ParseGusPort(v, o.gusPort); }},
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

}  // namespace

bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error) {
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument.rfind("--", 0) != 0) {
            tail += ' ' + argument;
            continue;
        }
        std::string value;
        bool inlineValue = false;
        if (const size_t equals = argument.find('='); equals != std::string::npos) {
            value = argument.substr(equals + 1);
            argument.resize(equals);
            inlineValue = true;
        }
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
            if (i + 1 >= argc) {
                error = argument + " needs a value";
                return false;
            }
            value = argv[++i];
        }
        if (!handler->second(value, options)) {
            error = "bad value for " + argument + ": " + value;
            return false;
        }
    }
    options.commandTail = tail.substr(0, pc::Dos::kMaxTailLength);
    return true;
}

std::filesystem::path ChooseDataDirectory(const HostOptions& options, const std::filesystem::path& program) {
    std::error_code ignored;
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
           "  --keys FILE      headless: key script, one event a line:\n"
           "                     FRAME down KEY | FRAME up KEY | FRAME raw HEX...   (# starts a comment)\n"
           "                   KEY: esc enter kpenter f1 f2 up down left right kp8 kp2 kp4 kp6 space,\n"
           "                        a letter or a digit\n"
           "  --record-keys FILE  live: write the keys as delivered, by retrace, as a key script that\n"
           "                   --keys replays headless frame for frame\n"
           "  --screenshot N:FILE.png   save the displayed image at retrace N (repeatable)\n"
           "  --trace FILE     one line per retrace: frame= hz= start= split= dac= screen=\n"
           "  --wav FILE       record the sound card's output (16-bit stereo at the card's rate)\n"
           "  --scale N        window size, N x 640 x 480\n"
           "  --fullscreen     start in full screen (Alt+Enter toggles it)\n"
           "  --memory KB      conventional memory, 64 .. 1024 KB (default 640)\n"
           "  --gus-port P     where the UltraSound answers, 200h .. 260h (default 220h)\n"
           "  --help, --version\n";
}

}  // namespace host
