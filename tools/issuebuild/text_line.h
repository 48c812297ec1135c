// The reader's 42-byte text line: link byte, reserved byte, 40 character codes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace issuebuild {

constexpr size_t kLineColumns = 40;
constexpr size_t kTextLineBytes = 42;
constexpr uint8_t kBlank = 0x20;
constexpr char kSingleRule = '\xC4';  // ─
constexpr char kDoubleRule = '\xCD';  // ═

// Appends one text line; `text` (code page 437, at most 40 columns) is filled out with blanks.
void AppendTextLine(std::vector<uint8_t>& block, uint8_t link, uint8_t reserved, std::string_view text);

}  // namespace issuebuild
