// Conventional memory as DOS manages it: one arena of paragraphs (16 bytes) split into blocks, each
// behind a one-paragraph control block. At start the program's block holds the whole arena.
// Allocation is first fit; failures report the DOS error code (7 arena damaged, 8 not enough
// memory, 9 invalid block) and, for 8, the largest block that could be had.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pc {

class DosMemory {
  public:
    static constexpr uint16_t kArenaSegment = 0x0100;  // the first control block
    static constexpr uint16_t kErrorArenaDamaged = 7;
    static constexpr uint16_t kErrorNotEnoughMemory = 8;
    static constexpr uint16_t kErrorInvalidBlock = 9;

    explicit DosMemory(uint32_t bytes);

    uint16_t programSegment() const { return kArenaSegment + 1; }

    // On failure `error` holds the DOS code and `largest` the largest size possible, in paragraphs.
    bool allocate(uint16_t paragraphs, uint16_t& segment, uint16_t& error, uint16_t& largest);
    bool resize(uint16_t segment, uint16_t paragraphs, uint16_t& error, uint16_t& largest);
    bool free(uint16_t segment, uint16_t& error);

    // The bytes of the block that starts at `segment`, or null for no such allocated block.
    uint8_t* block(uint16_t segment);
    uint32_t blockBytes(uint16_t segment) const;
    size_t allocatedBlocks() const;  // the program's own block included

  private:
    struct Block {
        uint32_t segment;     // first data paragraph; its control block is the paragraph before
        uint32_t paragraphs;  // data paragraphs
        bool used;
    };
    int find(uint16_t segment) const;
    void mergeFreeNeighbours(int index);
    void splitAfter(int index, uint32_t keepParagraphs);

    std::vector<Block> blocks_;
    std::vector<uint8_t> bytes_;
};

}  // namespace pc
