// Where each of the 39 articles lies in "tamek2.001": article k is bytes O[k-1] up to O[k].
#pragma once
#include <array>
#include <cstdint>

extern const std::array<uint32_t, 40> ArticleOffsetTable;
