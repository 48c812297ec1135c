/*
 * Turns song source text into a Song in one pass over its lines, then checks the song as a whole.
 * Parse splits the text into trimmed lines numbered from 1 and hands each to ParseLine. ParseLine
 * skips blanks and # comments, sends lines that start with a digit to ParseRow, and sends every
 * other line to a handler chosen by its first word. The handlers fill song_ directly and record
 * source lines in orderNames_, patternLines_, signatureLine_ and restartLine_. Finish uses those
 * lines to report faults that can only be found after every line is read: empty or unbroken
 * patterns, undefined samples, unknown or unused patterns in the order list, and a restart beyond
 * it. Every fault throws SongError with a line number.
 */
#include "song_parser.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

#include "cell_text.h"
#include "song_error.h"

namespace modcompose {

namespace {

// Caps song_.patterns in ParsePatternHeader; the error text there repeats this 64.
constexpr int kMaxPatterns = 64;

struct SignatureChannels {
    std::string_view signature;
    int channels;
};
// Each accepted signature and the channel count it fixes; every row must then hold exactly that
// many cells.
constexpr std::array<SignatureChannels, 5> kSignatures = {
    {{"M.K.", 4}, {"FLT4", 4}, {"6CHN", 6}, {"8CHN", 8}, {"OCTA", 8}}};

// Strips spaces, tabs and carriage returns at both ends, so lines ending in CR LF read like LF
// lines; an all-blank text gives an empty view.
std::string_view Trim(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

// Splits off the first word: returns it and leaves the trimmed rest in `rest`.
std::string_view FirstWord(std::string_view text, std::string_view& rest) {
    // With no space or tab in the text, find_first_of gives npos and min clamps it to the size, so
    // the whole text is the word and rest is empty. The text must already be trimmed, because a
    // leading blank would give an empty word.
    const size_t end = std::min(text.find_first_of(" \t"), text.size());
    rest = Trim(text.substr(end));
    return text.substr(0, end);
}

// Accepts one to three ASCII digits and nothing else: no sign, no blank, no fourth digit. So 999
// is the largest value read and the sum cannot overflow, and "007" reads as 7. Malformed text or a
// value outside low .. high throws SongError naming `what`.
int ParseNumber(std::string_view text, int low, int high, int line, std::string_view what) {
    const bool digits = !text.empty() && text.size() <= 3 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    int value = 0;
    // Text that failed the digit test loops over nothing, leaving value 0, and is then rejected
    // below.
    for (char c : digits ? text : std::string_view{}) value = value * 10 + (c - '0');
    if (!digits || value < low || value > high) {
        throw SongError(line, std::string(what) + " must be a number " + std::to_string(low) + " .. " +
                                  std::to_string(high) + ", not '" + std::string(text) + "'");
    }
    return value;
}

// A single-use parser: Parse moves song_ out at the end, so one SongParser must not parse a second
// text; ParseSong builds a fresh one for each call.
class SongParser {
  public:
    Song Parse(std::string_view text) {
        int line = 0;
        size_t position = 0;
        while (position <= text.size()) {
            // When no newline is left, find gives npos, which is clamped to the end of the text.
            const size_t end = std::min(text.find('\n', position), text.size());
            ParseLine(Trim(text.substr(position, end - position)), ++line);
            position = end + 1;
        }
        Finish(line);
        return std::move(song_);
    }

  private:
    void ParseLine(std::string_view text, int line) {
        // The text is already trimmed, so indented comments and rows are recognized too.
        if (text.empty() || text[0] == '#') return;
        // Every row begins with its row number, and no keyword begins with a digit.
        if (text[0] >= '0' && text[0] <= '9') return ParseRow(text, line);
        std::string_view rest;
        const std::string_view keyword = FirstWord(text, rest);
        if (keyword == "title") return ParseTitle(rest, line);
        if (keyword == "signature") return ParseSignature(rest, line);
        if (keyword == "restart") return ParseRestart(rest, line);
        if (keyword == "order") return ParseOrder(rest, line);
        if (keyword == "sample") return ParseSample(rest, line);
        if (keyword == "pattern") return ParsePatternHeader(rest, line);
        throw SongError(line, "unknown keyword '" + std::string(keyword) + "'");
    }

    void ParseTitle(std::string_view rest, int line) {
        // The title is the rest after the keyword, trimmed at both ends; spaces inside it count
        // towards the limit.
        if (rest.size() > kTitleLength) throw SongError(line, "title is longer than 20 characters");
        song_.title = rest;
    }

    void ParseSignature(std::string_view rest, int line) {
        // Matches the whole rest exactly, case included. A second signature line replaces the
        // first.
        const auto match = std::find_if(kSignatures.begin(), kSignatures.end(),
                                        [&](const SignatureChannels& s) { return s.signature == rest; });
        if (match == kSignatures.end())
            throw SongError(line, "unknown signature '" + std::string(rest) + "'");
        song_.signature = rest;
        song_.channels = match->channels;
        // Line numbers start at 1, so a nonzero signatureLine_ means a signature was seen;
        // ParseRow and Finish test it against 0.
        signatureLine_ = line;
    }

    void ParseRestart(std::string_view rest, int line) {
        // Only the range of the order table is checked here. ResolveOrder later rejects a position
        // at or past the real order length, because order lines may come after this one.
        song_.restartPosition = ParseNumber(rest, 0, kMaxOrders - 1, line, "restart");
        // Kept for that later error; it stays 0 when the text has no restart line.
        restartLine_ = line;
    }

    void ParseOrder(std::string_view rest, int line) {
        // Names may spread over several order lines and may come before the patterns they name.
        // Each name is stored with its line and resolved in ResolveOrder.
        std::istringstream words{std::string(rest)};
        std::string name;
        while (words >> name) orderNames_.push_back({name, line});
    }

    void ParseSample(std::string_view rest, int line);
    void ParsePatternHeader(std::string_view rest, int line);
    void ParseRow(std::string_view text, int line);
    void Finish(int lastLine);
    void ResolveOrder(int lastLine);
    void CheckPatternEnds() const;
    void CheckSampleNumbers() const;

    Song song_;
    // Filled in play order by ParseOrder; the names become pattern indices only in ResolveOrder.
    std::vector<std::pair<std::string, int>> orderNames_;  // name and line
    // Index-aligned with song_.patterns: entry p is the header line of pattern p, used for errors
    // raised after parsing.
    std::vector<int> patternLines_;
    int signatureLine_ = 0;
    int restartLine_ = 0;
};

// Reads `sample N "name" instrument key=value ...`. For example, `sample 3 "Deep bass" bass
// wave=square volume=48` gives number 3, name Deep bass, instrument bass, volume 48 and the
// setting wave=square.
void SongParser::ParseSample(std::string_view rest, int line) {
    SampleSpec spec;
    spec.line = line;
    std::string_view after;
    spec.number = ParseNumber(FirstWord(rest, after), 1, kMaxSamples, line, "sample number");
    for (const auto& other : song_.samples) {
        if (other.number == spec.number)
            throw SongError(line, "sample " + std::to_string(spec.number) + " twice");
    }
    // The name must start right after the number with a quote and needs a closing quote.
    // after.size() > 1 rejects a lone quote, while "" is allowed and gives an empty name. The name
    // may hold spaces but no quote.
    const size_t close = after.size() > 1 && after[0] == '"' ? after.find('"', 1) : std::string_view::npos;
    if (close == std::string_view::npos) throw SongError(line, "sample name must be in double quotes");
    spec.name = after.substr(1, close - 1);
    if (spec.name.size() > kSampleNameLength)
        throw SongError(line, "sample name is longer than 22 characters");
    // Everything after the closing quote is split on whitespace, and the first word is the
    // instrument.
    std::istringstream words{std::string(after.substr(close + 1))};
    if (!(words >> spec.instrument)) throw SongError(line, "sample needs an instrument");
    std::string setting;
    while (words >> setting) {
        const size_t equals = setting.find('=');
        // Rejects a missing '=', an empty key (=x) and an empty value (x=). Only the first '='
        // splits, so a=b=c gives key a and value b=c.
        if (equals == std::string::npos || equals == 0 || equals + 1 == setting.size()) {
            throw SongError(line, "setting '" + setting + "' must read key=value");
        }
        const std::string key = setting.substr(0, equals);
        const std::string value = setting.substr(equals + 1);
        // Only volume is range-checked here, and it is stored in spec.volume. Other values stay as
        // text in spec.settings, where emplace reports a repeated key.
        if (key == "volume") {
            spec.volume = ParseNumber(value, 0, 64, line, "volume");
        } else if (!spec.settings.emplace(key, value).second) {
            throw SongError(line, "setting '" + key + "' twice");
        }
    }
    song_.samples.push_back(std::move(spec));
}

void SongParser::ParsePatternHeader(std::string_view rest, int line) {
    std::string_view after;
    const std::string name(FirstWord(rest, after));
    // Exactly one word must follow the keyword.
    if (name.empty() || !after.empty()) throw SongError(line, "pattern needs one name");
    for (const auto& pattern : song_.patterns) {
        if (pattern.name == name) throw SongError(line, "pattern '" + name + "' twice");
    }
    // Tested after the duplicate check, so a repeated name is reported as a repeat even at the
    // limit.
    if (song_.patterns.size() == kMaxPatterns) throw SongError(line, "more than 64 patterns");
    song_.patterns.push_back(Pattern{name, {}});
    // Pushed together with the pattern so that patternLines_ stays index-aligned with
    // song_.patterns.
    patternLines_.push_back(line);
}

void SongParser::ParseRow(std::string_view text, int line) {
    // A row always belongs to the most recent pattern header.
    if (song_.patterns.empty()) throw SongError(line, "row outside a pattern");
    // The signature fixes song_.channels, and the cell count below is checked against it.
    if (signatureLine_ == 0) throw SongError(line, "signature must come before the patterns");
    Pattern& pattern = song_.patterns.back();
    const size_t bar = text.find('|');
    // The row number is the text before the first '|'. It must equal the count of rows already
    // read, so rows run 0, 1, 2 ... with no gaps or repeats.
    const int rowNumber = ParseNumber(Trim(text.substr(0, bar)), 0, kRowsPerPattern - 1, line, "row number");
    if (rowNumber != static_cast<int>(pattern.rows.size())) {
        throw SongError(line, "row " + std::to_string(rowNumber) + " where row " +
                                  std::to_string(pattern.rows.size()) + " was expected");
    }
    Row row;
    // Each '|' opens a cell that runs to the next '|' or to the end of the line, so `5 | a | b | c
    // | d` holds four cells. A line with no '|' leaves bar at npos, reads no cells and fails the
    // count check.
    size_t position = bar;
    while (position != std::string_view::npos) {
        const size_t next = text.find('|', position + 1);
        const std::string_view cellText = Trim(text.substr(position + 1, next - position - 1));
        try {
            row.push_back(ParseCell(cellText));
        } catch (const SongError& error) {
            // Cell errors carry no line of their own, so the line and a channel numbered from 1
            // are added here.
            throw SongError(line, "channel " + std::to_string(row.size() + 1) + ": " + error.what());
        }
        position = next;
    }
    if (static_cast<int>(row.size()) != song_.channels) {
        throw SongError(line, "row has " + std::to_string(row.size()) + " cells, the song has " +
                                  std::to_string(song_.channels) + " channels");
    }
    pattern.rows.push_back(std::move(row));
}

// These checks wait until every line is read, because sample and order lines may come before or
// after the patterns they concern.
void SongParser::Finish(int lastLine) {
    if (signatureLine_ == 0) throw SongError(lastLine, "the song has no signature");
    CheckPatternEnds();
    CheckSampleNumbers();
    ResolveOrder(lastLine);
    // Samples end up in number order whatever order their lines came in; ParseSample has already
    // made the numbers unique.
    std::sort(song_.samples.begin(), song_.samples.end(),
              [](const SampleSpec& a, const SampleSpec& b) { return a.number < b.number; });
}

// A pattern shorter than 64 rows would play empty rows after its end, so it must break there.
void SongParser::CheckPatternEnds() const {
    for (size_t p = 0; p < song_.patterns.size(); ++p) {
        const auto& rows = song_.patterns[p].rows;
        if (rows.empty())
            throw SongError(patternLines_[p], "pattern '" + song_.patterns[p].name + "' has no rows");
        // A Bxx (0xB) or Dxx (0xD) in any channel of the last row ends the pattern early.
        const bool breaks = std::any_of(rows.back().begin(), rows.back().end(), [](const Cell& cell) {
            return cell.effect == 0xB || cell.effect == 0xD;
        });
        // A full pattern of kRowsPerPattern rows needs no break.
        if (rows.size() < kRowsPerPattern && !breaks) {
            throw SongError(patternLines_[p], "pattern '" + song_.patterns[p].name +
                                                  "' has fewer than 64 rows and its last row does not break");
        }
    }
}

void SongParser::CheckSampleNumbers() const {
    for (size_t p = 0; p < song_.patterns.size(); ++p) {
        for (size_t r = 0; r < song_.patterns[p].rows.size(); ++r) {
            for (const Cell& cell : song_.patterns[p].rows[r]) {
                // Sample 0 in a cell means no sample and is exempt. Any other number must match a
                // defined sample, found by a linear search over song_.samples for each cell.
                const bool defined =
                    std::any_of(song_.samples.begin(), song_.samples.end(),
                                [&](const SampleSpec& s) { return s.number == cell.sample; });
                if (cell.sample != 0 && !defined) {
                    throw SongError(patternLines_[p] + 1 + static_cast<int>(r),
                                    "sample " + std::to_string(cell.sample) + " is not defined");
                }
            }
        }
    }
}

void SongParser::ResolveOrder(int lastLine) {
    // The order needs at least one and at most kMaxOrders entries. This error belongs to no single
    // line, so it points at the end of the text.
    if (orderNames_.empty() || orderNames_.size() > kMaxOrders) {
        throw SongError(lastLine, "the order list needs 1 .. 128 patterns");
    }
    std::vector<bool> used(song_.patterns.size(), false);
    for (const auto& [name, line] : orderNames_) {
        const auto match =
            std::find_if(song_.patterns.begin(), song_.patterns.end(),
                         [&wanted = name](const Pattern& pattern) { return pattern.name == wanted; });
        if (match == song_.patterns.end())
            throw SongError(line, "order names unknown pattern '" + name + "'");
        // Pattern numbers are positions in definition order: with patterns a then b, the order `b
        // a b` becomes 1, 0, 1.
        const int number = static_cast<int>(match - song_.patterns.begin());
        song_.order.push_back(number);
        used[number] = true;
    }
    // Every defined pattern must appear in the order at least once.
    for (size_t p = 0; p < used.size(); ++p) {
        if (!used[p])
            throw SongError(patternLines_[p], "pattern '" + song_.patterns[p].name + "' is never played");
    }
    if (song_.restartPosition >= static_cast<int>(song_.order.size())) {
        throw SongError(restartLine_, "restart lies beyond the order list");
    }
}

}  // namespace

Song ParseSong(std::string_view text) {
    return SongParser().Parse(text);
}

}  // namespace modcompose
