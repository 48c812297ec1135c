/*
 * Implements the typed getters of Settings. Each one goes through Text or inserts its key into
 * read_ itself, so CheckAllRead can afterwards refuse any given key that no instrument asked for.
 * An absent key yields the fallback, which is then parsed like a given value, except in Number.
 */
#include "settings.h"

#include <algorithm>
#include <stdexcept>

#include "note_text.h"

namespace modcompose {

std::string Settings::Text(const std::string& key, const std::string& fallback) {
    read_.insert(key);
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

double Settings::Number(const std::string& key, double fallback, double low, double high) {
    const auto found = values_.find(key);
    read_.insert(key);
    if (found == values_.end()) return fallback;
    size_t used = 0;
    double value = 0;
    try {
        value = std::stod(found->second, &used);
    } catch (const std::logic_error&) {
        used = 0;
    }
    // The whole text must parse: '12abc' stops after 2 characters and is refused. stod's errors
    // derive from std::logic_error and leave used at 0. The negated range test also refuses NaN.
    if (used != found->second.size() || !(value >= low && value <= high)) {
        throw std::invalid_argument(key + " must be a number " + std::to_string(low) + " .. " +
                                    std::to_string(high) + ", not '" + found->second + "'");
    }
    return value;
}

std::vector<double> Settings::Pitches(const std::string& key, const std::string& fallback) {
    const std::string text = Text(key, fallback);
    std::vector<double> pitches;
    size_t position = 0;
    // The <= lets the piece after a trailing comma, or an empty text, be parsed and refused.
    // 'A3,C4' yields two pitches and stops with position at size + 1.
    while (position <= text.size()) {
        const size_t comma = std::min(text.find(',', position), text.size());
        const std::string name = text.substr(position, comma - position);
        const auto hertz = ParsePitch(name);
        if (!hertz)
            throw std::invalid_argument(key + " must list pitches such as A3,C4,E4, not '" + text + "'");
        pitches.push_back(*hertz);
        position = comma + 1;
    }
    return pitches;
}

int Settings::Note(const std::string& key, const std::string& fallback) {
    const std::string text = Text(key, fallback);
    const auto note = ParseTrackerNote(text);
    if (!note) throw std::invalid_argument(key + " must be a tracker note C-1 .. B-3, not '" + text + "'");
    return *note;
}

std::string Settings::Word(const std::string& key, const std::string& fallback,
                           const std::vector<std::string>& allowed) {
    const std::string text = Text(key, fallback);
    if (std::find(allowed.begin(), allowed.end(), text) == allowed.end()) {
        std::string list;
        for (const auto& word : allowed) list += (list.empty() ? "" : ", ") + word;
        throw std::invalid_argument(key + " must be one of " + list + ", not '" + text + "'");
    }
    return text;
}

void Settings::CheckAllRead() const {
    // values_ is an ordered map, so the first unread key in alphabetical order is reported.
    for (const auto& [key, value] : values_) {
        if (!read_.contains(key)) throw std::invalid_argument("unknown setting '" + key + "'");
    }
}

}  // namespace modcompose
