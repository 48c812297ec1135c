/*
 * Converts tracker note names to period-table indices and real pitch names to frequencies, both
 * through Semitone. It also turns note indices into periods and playback rates.
 */
#include "note_text.h"

#include <array>
#include <cmath>

namespace modcompose {

namespace {

constexpr std::array<uint16_t, kNoteCount> kPeriods = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453, 428, 404, 381, 360, 339, 320,
    302, 285, 269, 254, 240, 226, 214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};

// Semitone of a letter with an optional sharp, 0 = C; nullopt for anything else.
std::optional<int> Semitone(char letter, char accidental) {
    // A letter's position in this string is its semitone: C 0, D 2, E 4, F 5, G 7, A 9, B 11.
    constexpr std::string_view kLetters = "C D EF G A B";
    const size_t position = kLetters.find(letter);
    // A blank is refused explicitly because find would otherwise locate it in the letter string.
    if (letter == ' ' || position == std::string_view::npos) return std::nullopt;
    if (accidental == '#') {
        if (letter == 'E' || letter == 'B') return std::nullopt;
        return static_cast<int>(position) + 1;
    }
    return static_cast<int>(position);
}

}  // namespace

uint16_t NotePeriod(int noteIndex) {
    // at throws std::out_of_range for an index outside 0..35.
    return kPeriods.at(noteIndex);
}

std::optional<int> ParseTrackerNote(std::string_view text) {
    if (text.size() != 3 || (text[1] != '-' && text[1] != '#')) return std::nullopt;
    const auto semitone = Semitone(text[0], text[1]);
    // Octave digits 1..3 map to 0..2, so 'C#2' gives 12 + 1 = 13 and 'B-3' gives 35.
    const int octave = text[2] - '1';
    if (!semitone || octave < 0 || octave > 2) return std::nullopt;
    return octave * 12 + *semitone;
}

std::optional<double> ParsePitch(std::string_view text) {
    if (text.size() < 2 || text.size() > 3) return std::nullopt;
    const char accidental = text.size() == 3 ? text[1] : ' ';
    const auto semitone = Semitone(text[0], accidental);
    const int octave = text.back() - '0';
    if (!semitone || octave < 0 || octave > 8 || (text.size() == 3 && accidental != '#')) return std::nullopt;
    // MIDI numbering puts A4 at 69, so 'A3' gives 57 and 220 Hz.
    const int midi = (octave + 1) * 12 + *semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double NoteRate(int noteIndex) {
    return kPeriodClock / NotePeriod(noteIndex);
}

}  // namespace modcompose
