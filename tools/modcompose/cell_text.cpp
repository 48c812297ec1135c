#include "cell_text.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "note_text.h"
#include "song_error.h"

namespace modcompose {

namespace {

// Only uppercase hex digits count, so 'a04' is refused as an effect.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

uint16_t ParseNoteField(std::string_view text) {
    // Both '---' and '...' give period 0, the empty note.
    if (text == "---" || text == "...") return 0;
    const auto note = ParseTrackerNote(text);
    if (!note) throw SongError(0, "bad note '" + std::string(text) + "' (C-1 .. B-3 or ---)");
    return NotePeriod(*note);
}

uint8_t ParseSampleField(std::string_view text) {
    if (text == "..") return 0;
    const bool digits = text.size() == 2 && std::isdigit(static_cast<unsigned char>(text[0])) &&
                        std::isdigit(static_cast<unsigned char>(text[1]));
    // Only two decimal digits count: '07' gives 7. '7' or '3x' fall to 0 and are refused, just as
    // '32' is refused for exceeding kMaxSamples.
    const int number = digits ? (text[0] - '0') * 10 + (text[1] - '0') : 0;
    if (number < 1 || number > kMaxSamples) {
        throw SongError(0, "bad sample '" + std::string(text) + "' (01 .. 31 or ..)");
    }
    return static_cast<uint8_t>(number);
}

// Refuses effects that this player reads but never acts on, and breaks beyond the last row.
void CheckEffectIsPlayed(std::string_view text, int effect, int x, int y) {
    const bool ignoredEffect = effect == 0x7 || effect == 0x8;
    const bool ignoredSubEffect = effect == 0xE && (x == 0x0 || (x >= 0x3 && x <= 0x8) || x >= 0xE);
    if (ignoredEffect || ignoredSubEffect) {
        throw SongError(0, "effect '" + std::string(text) + "' is not played by the player");
    }
    // The break row is written as two decimal digits: 'D63' names row 63, while 'D64', 'D70' and
    // 'D1A' are refused.
    if (effect == 0xD && (x > 6 || y > 9 || x * 10 + y > 63)) {
        throw SongError(0, "pattern break '" + std::string(text) + "' must name a row 00 .. 63");
    }
}

void ParseEffectField(std::string_view text, Cell& cell) {
    if (text == "...") return;
    const auto effect = text.size() == 3 ? HexDigit(text[0]) : std::nullopt;
    const auto x = text.size() == 3 ? HexDigit(text[1]) : std::nullopt;
    const auto y = text.size() == 3 ? HexDigit(text[2]) : std::nullopt;
    if (!effect || !x || !y) throw SongError(0, "bad effect '" + std::string(text) + "' (three hex digits)");
    CheckEffectIsPlayed(text, *effect, *x, *y);
    cell.effect = static_cast<uint8_t>(*effect);
    // x and y become the high and low nibble of the parameter byte: 'A04' gives effect 10,
    // parameter 4.
    cell.param = static_cast<uint8_t>(*x * 16 + *y);
}

}  // namespace

Cell ParseCell(std::string_view text) {
    std::array<std::string_view, 3> fields;
    size_t count = 0;
    size_t position = 0;
    // Fields are separated by one or more blanks, and blanks before the first or after the last
    // field are skipped.
    while (position < text.size()) {
        const size_t start = text.find_first_not_of(' ', position);
        if (start == std::string_view::npos) break;
        const size_t end = std::min(text.find(' ', start), text.size());
        if (count == fields.size())
            throw SongError(0, "cell '" + std::string(text) + "' has too many fields");
        fields[count++] = text.substr(start, end - start);
        position = end;
    }
    if (count != fields.size()) {
        throw SongError(0, "cell '" + std::string(text) + "' needs three fields: note sample effect");
    }
    Cell cell;
    cell.period = ParseNoteField(fields[0]);
    cell.sample = ParseSampleField(fields[1]);
    ParseEffectField(fields[2], cell);
    return cell;
}

// Example: sample 19 (0x13), period 0x1AC, effect A and parameter 4 give 0x11, 0xAC, 0x3A, 0x04.
// The period must fit in 12 bits so that it does not mix with the sample nibble.
std::array<uint8_t, 4> EncodeCell(const Cell& cell) {
    return {static_cast<uint8_t>((cell.sample & 0xF0) | (cell.period >> 8)),
            static_cast<uint8_t>(cell.period & 0xFF),
            static_cast<uint8_t>(((cell.sample & 0x0F) << 4) | (cell.effect & 0x0F)), cell.param};
}

}  // namespace modcompose
