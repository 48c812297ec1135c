// Reading a UTF-8 source file of the issue as lines of code page 437, one byte per screen column.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace issuebuild {

struct SourceLine {
    int number;        // 1 for the file's first line
    std::string text;  // code page 437, one byte a column; line end and trailing blanks removed
};

struct SourceText {
    std::string file;  // the name errors give
    std::vector<SourceLine> lines;
};

// Fails naming file, line and column when a byte sequence is not UTF-8 or a character has no code.
SourceText ReadSourceText(const std::filesystem::path& path);

// The same conversion for text already in memory; `file` names it in errors.
SourceText ConvertSourceText(const std::string& file, const std::string& utf8);

// The UTF-8 form of a line of code page 437, for text meant for people.
std::string ToUtf8(const std::string& cp437);

}  // namespace issuebuild
