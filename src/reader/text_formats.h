// The text formats: 42-byte text lines (link, reserved byte, 40 characters), the contents page
// stored in the program, and the article archive located by the offset table.
#pragma once
#include <array>
#include <cstdint>

constexpr uint16_t kTextLineBytes = 42;

// 90 lines and a 12-byte remainder, readable up to the last byte the menu reaches.
extern const uint8_t* const ContentsPage;
extern const std::array<uint32_t, 40> ArticleOffsetTable;
