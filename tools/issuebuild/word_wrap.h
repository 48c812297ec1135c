// Filling words into lines of the reader's 40 columns.
#pragma once
#include <string>
#include <vector>

namespace issuebuild {

struct Word {
    std::string text;  // code page 437
    int line;          // source line it came from, for errors
};

// Appends the words of `text`, which stands on source line `line`.
void AppendWords(std::vector<Word>& words, const std::string& text, int line);

// Fills the words greedily into 40-column lines, one blank between words. The first line begins
// with `lead` (a list marker, or nothing), later lines with as many blanks: a hanging indent.
// A word that cannot fit on a line of its own is an error in `file` at the word's line.
std::vector<std::string> WrapWords(const std::string& file, const std::vector<Word>& words,
                                   const std::string& lead);

}  // namespace issuebuild
