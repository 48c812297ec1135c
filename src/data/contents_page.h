// The contents page: 90 text lines and a 12-byte remainder (3792 bytes), followed by 30 more bytes
// of 20h so that every row the menu reads (up to byte 3821) lies inside the array.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

constexpr size_t kContentsPageBytes = 3792;
constexpr size_t kContentsPageReadableBytes = 3822;

extern const std::array<uint8_t, kContentsPageReadableBytes> ContentsPageData;
