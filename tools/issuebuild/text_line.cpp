/*
 * Writes the reader's 42-byte text line: link, reserved byte, then text padded with blanks to 40
 * columns.
 */
#include "text_line.h"

namespace issuebuild {

void AppendTextLine(std::vector<uint8_t>& block, uint8_t link, uint8_t reserved, std::string_view text) {
    block.push_back(link);
    block.push_back(reserved);
    block.insert(block.end(), text.begin(), text.end());
    block.insert(block.end(), kLineColumns - text.size(), kBlank);
}

}  // namespace issuebuild
