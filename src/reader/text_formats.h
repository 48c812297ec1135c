// The text formats: 42-byte text lines (link, reserved byte, 40 characters), the contents page
// stored in the program, and the article archive located by the offset table.
#pragma once
#include <cstdint>

#include "data/article_offsets.h"
#include "data/contents_page.h"

constexpr uint16_t kTextLineBytes = 42;

inline const uint8_t* const ContentsPage = ContentsPageData.data();
