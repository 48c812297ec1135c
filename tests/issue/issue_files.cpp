/*
 * Shared helpers for the issue tests. They read and write files as raw bytes and load the archive
 * the build placed in its data folder. They cut article k out of that archive with
 * ArticleOffsetTable and take the 40 text columns of a stored line. RunIssueBuilder runs the
 * issuebuild tool through the shell, with its standard output and errors captured in scratch
 * files.
 */
#include "issue_files.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "data/article_offsets.h"

namespace issue_test {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const fs::path& file) {
    const std::vector<uint8_t> bytes = ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<uint8_t> BuiltArchive() {
    return ReadBytes(fs::path(TAMEK2_DATA_DIR) / "tamek2.001");
}

// k counts from 1. An inverted or out-of-range pair of offsets gives an empty article, which
// callers assert against.
std::vector<uint8_t> Article(const std::vector<uint8_t>& archive, size_t k) {
    const uint32_t start = ArticleOffsetTable[k - 1];
    const uint32_t end = ArticleOffsetTable[k];
    if (start > end || end > archive.size()) return {};
    return {archive.begin() + start, archive.begin() + end};
}

std::string LineText(const uint8_t* block, size_t line) {
    // The two header bytes are skipped.
    const uint8_t* characters = block + line * kLineBytes + 2;
    return {characters, characters + kColumns};
}

std::string TitleOf(const std::string& titleLine) {
    // Cuts at the blank before the double rule. Without one, find gives npos and the whole line is
    // returned.
    return titleLine.substr(0, titleLine.find(" \xCD"));
}

ToolRun RunIssueBuilder(const std::string& arguments) {
    const ScratchFolder capture;
    const fs::path output = capture.path() / "out.txt";
    const fs::path errors = capture.path() / "err.txt";
    const std::string command = std::string(TAMEK2_BINARY_DIR) + "/tools/issuebuild " + arguments + " > " +
                                output.string() + " 2> " + errors.string();
    const int status = std::system(command.c_str());
    // WEXITSTATUS takes the tool's exit code out of the status that std::system returns.
    return {WEXITSTATUS(status), ReadText(output), ReadText(errors)};
}

}  // namespace issue_test
