// The stored contents page: 90 text lines and a 12-byte remainder, then 30 more bytes of blanks
// that the menu reads past the page's end.
//
// Page lines 0..4 are filler (all 42 bytes blank); 5..11 the title box; 12 blank; 13 the entry of
// article 1; then eight sections, each a blank line, a heading, a blank line and its entries (articles
// 2..8, 9..12, 13..23, 24..27, 28..34, 35..36, 37..38, 39); line 76 the closing line (ten codes 0);
// lines 77..89 and the remainder filler.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "contents_source.h"

namespace issuebuild {

constexpr size_t kContentsReadableBytes = 3822;

// Checks the page against the structure above and each entry's title against `titles` (article k's
// title at index k - 1); fails naming the source line that breaks it.
void CheckContentsStructure(const std::string& file, const std::vector<PageLine>& page,
                            const std::vector<std::string>& titles);

// The 3822 stored bytes of a checked page.
std::vector<uint8_t> StoreContentsPage(const std::vector<PageLine>& page);

}  // namespace issuebuild
