// Shared helpers of the issue tests: the built archive, the stored contents page read as text
// lines, and runs of the issue builder on sources written for a test.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace issue_test {

constexpr size_t kLineBytes = 42;
constexpr size_t kColumns = 40;
constexpr size_t kArticles = 39;

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file);
std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, const std::string& text);

// The archive the build made, and article k (1..39) of it as the offset table places it.
std::vector<uint8_t> BuiltArchive();
std::vector<uint8_t> Article(const std::vector<uint8_t>& archive, size_t k);

// The 40 character codes of text line `line` of a block of text lines.
std::string LineText(const uint8_t* block, size_t line);

// What the title line of an article says, without the rule that follows it.
std::string TitleOf(const std::string& titleLine);

struct ToolRun {
    int exitCode;
    std::string output;  // standard output
    std::string errors;  // standard error
};

// Runs the issue builder with `arguments` (separated by blanks, no quoting needed).
ToolRun RunIssueBuilder(const std::string& arguments);

using ScratchFolder = testing_support::TempFolder;

}  // namespace issue_test
