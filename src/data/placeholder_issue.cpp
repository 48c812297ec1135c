// Placeholder: an empty contents page and archive until the issue builder generates them.
#include "data/article_offsets.h"
#include "data/contents_page.h"

const std::array<uint8_t, kContentsPageReadableBytes> ContentsPageData{};
const std::array<uint32_t, 40> ArticleOffsetTable{};
