// The text formats: 42-byte text lines (link, reserved byte, 40 characters), the contents page
// stored in the program, and the article archive located by the offset table.
#pragma once
#include <array>
#include <cstdint>

#include "data/article_offsets.h"
#include "data/contents_page.h"

constexpr uint16_t kTextLineBytes = 42;
constexpr uint16_t kFirstCharacterOffset = 2;  // after the link byte and the reserved byte

// The article buffer: four blank lines, then the article; the load clears only its first part.
constexpr uint16_t kArticleBufferBytes = 64000;
constexpr uint16_t kArticleStart = 4 * kTextLineBytes;
constexpr uint16_t kArticleRoom = kArticleBufferBytes - kArticleStart;
constexpr uint16_t kClearedArticleWords = 7999;
constexpr char kArticleArchiveName[] = "tamek2.001";

// The contents page and offset table the reader uses: the stored ones. Nothing in the program changes
// them; a test may point them at fixtures of the same form (3822 readable bytes, 40 offsets).
inline const uint8_t* ContentsPage = ContentsPageData.data();
inline const std::array<uint32_t, 40>* ArticleOffsets = &ArticleOffsetTable;
