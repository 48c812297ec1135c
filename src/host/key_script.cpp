/*
 * Reads key scripts line by line into a map from retrace to the bytes delivered then, turning down
 * and up events into scan-code bytes and taking raw events byte for byte. RawKeyLine writes the
 * raw form this parser reads back, and bytesFor hands each retrace its bytes.
 */
#include "host/key_script.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "host/scan_codes.h"

namespace host {
namespace {

constexpr char kRawAction[] = "raw";

// One or two hex digits and nothing else: "e0" gives 0xe0, while "", "e0x" and "1e0" fail.
bool ParseHexByte(const std::string& text, uint8_t& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return !text.empty() && text.size() <= 2 && result.ec == std::errc() &&
           result.ptr == text.data() + text.size();
}

}  // namespace

bool KeyScript::parse(std::istream& input, std::string& error) {
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        // Everything from the first # on is dropped, so a blank line or one that is only a comment
        // has no first word and is skipped.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string frameText, action;
        if (!(words >> frameText)) continue;
        const auto fail = [&](const std::string& what) {
            error = "key script line " + std::to_string(number) + ": " + what;
            return false;
        };
        uint64_t frame = 0;
        // Frame numbers are decimal and must fill the word; 0 is refused because retraces count
        // from 1.
        const auto parsed = std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
        if (parsed.ec != std::errc() || parsed.ptr != frameText.data() + frameText.size() || frame == 0) {
            return fail("bad frame number '" + frameText + "'");
        }
        if (!(words >> action)) return fail("missing action");
        // All lines for one frame append to the same vector, so three lines for frame 40 are
        // delivered one after another in file order.
        std::vector<uint8_t>& bytes = events_[frame];
        if (action == kRawAction) {
            std::string hex;
            bool any = false;
            while (words >> hex) {
                uint8_t value = 0;
                if (!ParseHexByte(hex, value)) return fail("bad byte '" + hex + "'");
                bytes.push_back(value);
                any = true;
            }
            if (!any) return fail("raw needs at least one byte");
            continue;
        }
        if (action != "down" && action != "up") return fail("unknown action '" + action + "'");
        std::string name, extra;
        if (!(words >> name)) return fail("missing key name");
        if (words >> extra) return fail("unexpected '" + extra + "'");
        const auto key = KeyByName(name);
        if (!key) return fail("unknown key '" + name + "'");
        const std::vector<uint8_t> codes = ScanCodeBytes(*key, action == "down");
        bytes.insert(bytes.end(), codes.begin(), codes.end());
    }
    return true;
}

std::string RawKeyLine(uint64_t retrace, const std::vector<uint8_t>& bytes) {
    std::string line = std::to_string(retrace) + ' ' + kRawAction;
    // Each byte becomes two lowercase hex digits, high nibble first: 0xE0 gives "e0", the form
    // ParseHexByte reads back.
    static constexpr char kDigits[] = "0123456789abcdef";
    for (const uint8_t byte : bytes) {
        line += ' ';
        line += kDigits[byte >> 4];
        line += kDigits[byte & 0x0F];
    }
    return line + '\n';
}

// A directory or a device would read as an empty script, or never end.
bool KeyScript::load(const std::filesystem::path& file, std::string& error) {
    // A failing status is ignored; a path that does not exist falls through to the ifstream, which
    // reports it as unreadable.
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(file, ignored);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = "key script " + file.string() + " is not a regular file";
        return false;
    }
    std::ifstream input(file);
    if (!input) {
        error = "cannot read key script " + file.string();
        return false;
    }
    return parse(input, error);
}

const std::vector<uint8_t>& KeyScript::bytesFor(uint64_t retrace) const {
    // A retrace with no events gets one shared empty vector, so the caller always has a reference
    // to loop over.
    static const std::vector<uint8_t> none;
    const auto it = events_.find(retrace);
    return it == events_.end() ? none : it->second;
}

}  // namespace host
