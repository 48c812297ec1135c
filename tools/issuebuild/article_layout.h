// An article source laid out as the reader shows it: 40-column lines of code page 437.
//
// The source format (described for editors in assets/articles/README.md):
//   @lines N    optional first line: blank lines are added at the end up to N lines
//   # Title     the title (first line, or the line after @lines), followed by a double rule
//   ## Words    a heading: the words set into a single rule across the line
//   (blank)     every blank source line is one blank line
//   kept line   a line that begins with a blank or holds box-drawing or block characters stands
//               exactly as written, at most 40 columns
//   list item   a line that begins with a marker (- * • ∙ ■ ► or a number with . or ) and a blank)
//               is wrapped with its later lines indented under its text
//   paragraph   any other run of lines is joined and wrapped to 40 columns
#pragma once
#include <string>
#include <vector>

#include "source_text.h"

namespace issuebuild {

// The reader draws an article's buffer lines up to its line count + 7 from the cleared part of
// its buffer only while the article has at most this many lines.
constexpr size_t kMaxArticleLines = 372;

struct Article {
    std::string title;               // code page 437
    std::vector<std::string> lines;  // code page 437, at most 40 columns each
};

Article LayOutArticle(const SourceText& source);

}  // namespace issuebuild
