/*
 * Keeps the arena as an ordered vector of blocks that tile it, each with its data segment, its
 * size in paragraphs and a used flag, beside a byte vector for the memory itself. Each block
 * starts one control paragraph after the previous block's end, so a block's segment plus its size
 * plus one is the next block's segment. Allocating, shrinking and freeing split blocks and merge
 * free neighbours, so free blocks do not stay side by side.
 */
#include "pc/dos_memory.h"

#include <algorithm>

namespace pc {

// With 64 KiB (4096 paragraphs) the program's block holds 4095 paragraphs, one going to its
// control block.
DosMemory::DosMemory(uint32_t bytes) : bytes_(bytes / 16 * 16) {
    const uint32_t paragraphs = bytes / 16;
    blocks_.push_back({kArenaSegment + 1u, paragraphs > 1 ? paragraphs - 1 : 0, true});
}

int DosMemory::find(uint16_t segment) const {
    for (size_t i = 0; i < blocks_.size(); ++i) {
        if (blocks_[i].segment == segment && blocks_[i].used) return static_cast<int>(i);
    }
    return -1;
}

void DosMemory::splitAfter(int index, uint32_t keepParagraphs) {
    Block& block = blocks_[index];
    // Nothing splits when the size already matches; otherwise the remainder, less one control
    // paragraph, becomes a free block merged with any free block after it. Keeping 10 of 20
    // paragraphs at segment 0x200 leaves a free block of 9 at 0x20B.
    if (block.paragraphs == keepParagraphs) return;
    const Block rest{block.segment + keepParagraphs + 1, block.paragraphs - keepParagraphs - 1, false};
    block.paragraphs = keepParagraphs;
    blocks_.insert(blocks_.begin() + index + 1, rest);
    mergeFreeNeighbours(index + 1);
}

void DosMemory::mergeFreeNeighbours(int index) {
    // The next block is absorbed first, so index still names this block when the previous one
    // absorbs it in turn; each merge regains the absorbed control paragraph.
    if (index + 1 < static_cast<int>(blocks_.size()) && !blocks_[index + 1].used) {
        blocks_[index].paragraphs += blocks_[index + 1].paragraphs + 1;
        blocks_.erase(blocks_.begin() + index + 1);
    }
    if (index > 0 && !blocks_[index - 1].used) {
        blocks_[index - 1].paragraphs += blocks_[index].paragraphs + 1;
        blocks_.erase(blocks_.begin() + index);
    }
}

bool DosMemory::allocate(uint16_t paragraphs, uint16_t& segment, uint16_t& error, uint16_t& largest) {
    uint32_t best = 0;
    // First fit: the first free block large enough is taken even when a later one fits more
    // closely; best matters only when none fits.
    for (size_t i = 0; i < blocks_.size(); ++i) {
        Block& block = blocks_[i];
        if (block.used) continue;
        if (block.paragraphs >= paragraphs) {
            block.used = true;
            segment = static_cast<uint16_t>(block.segment);
            splitAfter(static_cast<int>(i), paragraphs);
            return true;
        }
        best = std::max(best, block.paragraphs);
    }
    error = kErrorNotEnoughMemory;
    largest = static_cast<uint16_t>(std::min<uint32_t>(best, 0xFFFF));
    return false;
}

bool DosMemory::resize(uint16_t segment, uint16_t paragraphs, uint16_t& error, uint16_t& largest) {
    const int index = find(segment);
    if (index < 0) {
        error = kErrorInvalidBlock;
        return false;
    }
    Block& block = blocks_[index];
    // Shrinking, or asking for the same size, succeeds in place.
    if (paragraphs <= block.paragraphs) {
        splitAfter(index, paragraphs);
        return true;
    }
    uint32_t available = block.paragraphs;
    const bool nextFree = index + 1 < static_cast<int>(blocks_.size()) && !blocks_[index + 1].used;
    // Growth can use only a free block directly after this one, gaining its control paragraph as
    // well; the block itself never moves.
    if (nextFree) available += blocks_[index + 1].paragraphs + 1;
    if (available < paragraphs) {
        error = kErrorNotEnoughMemory;
        // On failure the block is unchanged, and largest is the size it could reach in place.
        largest = static_cast<uint16_t>(std::min<uint32_t>(available, 0xFFFF));
        return false;
    }
    // The block takes the whole free neighbour, then the surplus is split off again.
    block.paragraphs = available;
    if (nextFree) blocks_.erase(blocks_.begin() + index + 1);
    splitAfter(index, paragraphs);
    return true;
}

bool DosMemory::free(uint16_t segment, uint16_t& error) {
    const int index = find(segment);
    if (index < 0) {
        error = kErrorInvalidBlock;
        return false;
    }
    blocks_[index].used = false;
    mergeFreeNeighbours(index);
    return true;
}

// Segments count paragraphs from kArenaSegment at byte 0 of the buffer, so segment 0x101 starts at
// byte 16.
uint8_t* DosMemory::block(uint16_t segment) {
    if (find(segment) < 0) return nullptr;
    return bytes_.data() + (static_cast<uint32_t>(segment) - kArenaSegment) * 16;
}

uint32_t DosMemory::blockBytes(uint16_t segment) const {
    const int index = find(segment);
    return index < 0 ? 0 : blocks_[index].paragraphs * 16;
}

size_t DosMemory::allocatedBlocks() const {
    return static_cast<size_t>(
        std::count_if(blocks_.begin(), blocks_.end(), [](const Block& b) { return b.used; }));
}

}  // namespace pc
