// The contents page source: one source line per page line, from the top of the title box (page
// line 5) down to the last entry (page line 75). The builder adds the filler lines above and below
// and the closing line.
//   ; text      a comment, not a page line
//   |text       a drawn line, kept exactly as written (the title box)
//   (empty)     a blank line
//   ## Words    a section heading: the words, a blank, then a rule to the end of the line
//   NN Title    an entry that opens article NN (1..39); Title must be that article's title
#pragma once
#include <string>
#include <vector>

#include "source_text.h"

namespace issuebuild {

enum class PageLineKind { kDrawn, kBlank, kHeading, kEntry };

struct PageLine {
    PageLineKind kind;
    int link;           // the article an entry opens; 0 on every other line
    std::string text;   // code page 437 as shown, at most 40 columns
    std::string title;  // an entry's title
    int sourceLine;
};

// An entry shows its number in columns 0..2, two blanks, then its title.
constexpr size_t kEntryTitleColumn = 5;

std::vector<PageLine> ReadContentsSource(const SourceText& source);

}  // namespace issuebuild
