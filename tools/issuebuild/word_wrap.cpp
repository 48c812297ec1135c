/*
 * Splits lines into blank-separated words, each tagged with its source line, and fills them
 * greedily into 40-column lines. The first output line begins with lead and later lines with the
 * same number of blanks, so wrapped text hangs under the text after the marker.
 */
#include "word_wrap.h"

#include "build_error.h"
#include "source_text.h"
#include "text_line.h"

namespace issuebuild {

// Only the blank separates words: codes 09h..0Dh are symbols of the font, not white space.
void AppendWords(std::vector<Word>& words, const std::string& text, int line) {
    // Runs of blanks yield no empty words; end may be npos, and substr then takes the rest of the
    // text.
    size_t start = text.find_first_not_of(' ');
    while (start != std::string::npos) {
        const size_t end = text.find(' ', start);
        words.push_back({text.substr(start, end - start), line});
        start = text.find_first_not_of(' ', end);
    }
}

std::vector<std::string> WrapWords(const std::string& file, const std::vector<Word>& words,
                                   const std::string& lead) {
    const std::string indent(lead.size(), ' ');
    std::vector<std::string> lines;
    std::string current = lead;
    bool currentHasWord = false;
    for (const Word& word : words) {
        // A word must fit after the indent, or no line could hold it.
        if (indent.size() + word.text.size() > kLineColumns) {
            throw ErrorAt(file, word.line, "the word \"" + ToUtf8(word.text) + "\" is longer than a line");
        }
        // One blank plus the word must still fit: with current "- abc" (5 columns), a 36-column
        // word would reach 42, so it wraps.
        if (currentHasWord && current.size() + 1 + word.text.size() > kLineColumns) {
            lines.push_back(current);
            current = indent;
            currentHasWord = false;
        }
        current += (currentHasWord ? " " : "") + word.text;
        currentHasWord = true;
    }
    // The last line is always pushed, so an empty word list gives one line holding just lead.
    lines.push_back(current);
    return lines;
}

}  // namespace issuebuild
