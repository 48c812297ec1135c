/*
 * Lays out one article source as the reader's lines, with ArticleBuilder walking the source lines
 * once with a cursor. It reads an optional "@lines N" first, then the required "# Title", then
 * blocks: blank lines, "## " headings, lines kept as written, list items and wrapped paragraphs.
 * With @lines the result is padded with empty lines to exactly N.
 */
#include "article_layout.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "build_error.h"
#include "cp437.h"
#include "text_line.h"
#include "word_wrap.h"

namespace issuebuild {
namespace {

constexpr std::string_view kLinesDirective = "@lines ";
constexpr std::string_view kTitleMarker = "# ";
constexpr std::string_view kHeadingMarker = "## ";
constexpr std::string_view kBulletMarkers = "-*\x07\xF9\xFE\x10";

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

bool IsKept(const std::string& text) {
    // Only called on lines that are not blank, so front() always has a character. A leading blank
    // or any box or block character keeps the line unwrapped.
    return text.front() == ' ' || std::any_of(text.begin(), text.end(),
                                              [](char c) { return IsBoxOrBlock(static_cast<uint8_t>(c)); });
}

// The marker of a list item with the blanks after it, or nothing when the line is no list item.
std::optional<std::string> ListLead(const std::string& text) {
    size_t markerEnd = 0;
    if (kBulletMarkers.find(text.front()) != std::string_view::npos) {
        markerEnd = 1;
    } else {
        const size_t digits = text.find_first_not_of("0123456789");
        // "12. Text" gives the lead "12. ", while "12" alone or "12.5" is no item.
        if (digits == 0 || digits == std::string::npos || (text[digits] != '.' && text[digits] != ')')) {
            return std::nullopt;
        }
        markerEnd = digits + 1;
    }
    const size_t textStart = text.find_first_not_of(' ', markerEnd);
    // A marker with nothing after it, such as "-" or "3. ", is no item, so ReadBlock reads that
    // line as paragraph text.
    if (textStart == markerEnd || textStart == std::string::npos) return std::nullopt;
    return text.substr(0, textStart);
}

// A paragraph ends at the first line that would start another kind of block.
bool IsParagraphLine(const std::string& text) {
    return !IsBlank(text) && !text.starts_with(kTitleMarker) && !text.starts_with(kHeadingMarker) &&
           !IsKept(text) && !ListLead(text);
}

class ArticleBuilder {
  public:
    explicit ArticleBuilder(const SourceText& source) : source_(source) {}

    Article Build() {
        const std::optional<size_t> lineBudget = ReadLinesDirective();
        ReadTitle();
        while (next_ < source_.lines.size()) ReadBlock();
        // Padding comes after all blocks, so @lines can only add empty lines; PadTo refuses an
        // article that is already longer.
        if (lineBudget) PadTo(*lineBudget);
        if (article_.lines.size() > kMaxArticleLines) {
            throw BuildError(source_.file + ": the article has " + std::to_string(article_.lines.size()) +
                             " lines; the reader shows at most " + std::to_string(kMaxArticleLines));
        }
        return article_;
    }

  private:
    const SourceLine& Next() const { return source_.lines[next_]; }

    BuildError Error(const SourceLine& line, const std::string& what) const {
        return ErrorAt(source_.file, line.number, what);
    }

    std::optional<size_t> ReadLinesDirective() {
        if (source_.lines.empty() || !Next().text.starts_with(kLinesDirective)) return std::nullopt;
        const std::string_view count = std::string_view(Next().text).substr(kLinesDirective.size());
        size_t lines = 0;
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), lines);
        if (error != std::errc() || end != count.data() + count.size() || lines == 0) {
            throw Error(Next(), "@lines needs a line count");
        }
        if (lines > kMaxArticleLines) {
            throw Error(Next(), "@lines " + std::to_string(lines) + " is more than the reader shows (" +
                                    std::to_string(kMaxArticleLines) + ")");
        }
        ++next_;
        return lines;
    }

    void ReadTitle() {
        if (next_ >= source_.lines.size() || !Next().text.starts_with(kTitleMarker)) {
            throw ErrorAt(source_.file, next_ < source_.lines.size() ? Next().number : 1,
                          "an article begins with its title: # Title");
        }
        const SourceLine& line = source_.lines[next_++];
        article_.title = line.text.substr(kTitleMarker.size());
        std::string titleLine = article_.title + " ";
        // The title plus a blank must be shorter than kLineColumns, so that at least one
        // kDoubleRule fills the rest of the line.
        if (IsBlank(article_.title) || titleLine.size() >= kLineColumns) {
            throw Error(line, "a title has 1 to 38 columns");
        }
        titleLine.resize(kLineColumns, kDoubleRule);
        Emit(titleLine);
    }

    void ReadBlock() {
        const SourceLine& line = source_.lines[next_];
        // Each blank source line gives one empty article line.
        if (IsBlank(line.text)) {
            ++next_;
            Emit("");
        } else if (line.text.starts_with(kHeadingMarker)) {
            ++next_;
            Emit(Heading(line));
        } else if (line.text.starts_with(kTitleMarker)) {
            throw Error(line, "only the article's first line is a title");
        } else if (IsKept(line.text)) {
            ++next_;
            EmitKept(line);
        } else if (const std::optional<std::string> lead = ListLead(line.text)) {
            ++next_;
            std::vector<Word> words;
            // A list item is a single source line; the line after it starts a new block even when
            // it continues the sentence.
            AppendWords(words, line.text.substr(lead->size()), line.number);
            EmitAll(WrapWords(source_.file, words, *lead));
        } else {
            ReadParagraph();
        }
    }

    void ReadParagraph() {
        std::vector<Word> words;
        // ReadBlock only calls this on a paragraph line, so the loop takes at least one line.
        while (next_ < source_.lines.size() && IsParagraphLine(Next().text)) {
            AppendWords(words, Next().text, Next().number);
            ++next_;
        }
        EmitAll(WrapWords(source_.file, words, ""));
    }

    std::string Heading(const SourceLine& line) const {
        const std::string words = line.text.substr(kHeadingMarker.size());
        // The +2 keeps at least two kSingleRule characters after the words.
        std::string heading = std::string(2, kSingleRule) + " " + words + " ";
        if (IsBlank(words) || heading.size() + 2 > kLineColumns)
            throw Error(line, "a heading has 1 to 34 columns");
        heading.resize(kLineColumns, kSingleRule);
        return heading;
    }

    void EmitKept(const SourceLine& line) {
        if (line.text.size() > kLineColumns) {
            throw Error(line, "a line kept as written has " + std::to_string(line.text.size()) +
                                  " columns, more than 40");
        }
        Emit(line.text);
    }

    void PadTo(size_t lineBudget) {
        if (article_.lines.size() > lineBudget) {
            throw BuildError(source_.file + ": the article has " + std::to_string(article_.lines.size()) +
                             " lines, more than the " + std::to_string(lineBudget) + " of its @lines");
        }
        article_.lines.resize(lineBudget);
    }

    void Emit(const std::string& text) { article_.lines.push_back(text); }
    void EmitAll(const std::vector<std::string>& lines) {
        article_.lines.insert(article_.lines.end(), lines.begin(), lines.end());
    }

    // A reference, so the SourceText must outlive the builder.
    const SourceText& source_;
    size_t next_ = 0;
    Article article_;
};

}  // namespace

Article LayOutArticle(const SourceText& source) {
    return ArticleBuilder(source).Build();
}

}  // namespace issuebuild
