// Any bytes as an article source: converted from UTF-8, laid out and stored as the issue builder
// does. It either refuses with a message naming the file and line, or produces whole 40-column text
// lines padded to a multiple of 16 bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "archive.h"
#include "article_layout.h"
#include "build_error.h"
#include "source_text.h"
#include "text_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace issuebuild;
    try {
        const SourceText source =
            ConvertSourceText("fuzz.txt", std::string(reinterpret_cast<const char*>(data), size));
        const Article article = LayOutArticle(source);
        for (const std::string& line : article.lines) {
            if (line.size() > kLineColumns) __builtin_trap();
        }
        const std::vector<uint8_t> stored = StoreArticle(article);
        if (stored.size() % 16 != 0 || stored.size() < article.lines.size() * kTextLineBytes)
            __builtin_trap();
    } catch (const BuildError& error) {
        if (std::string(error.what()).rfind("fuzz.txt:", 0) != 0) __builtin_trap();
    }
    return 0;
}
