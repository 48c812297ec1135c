/*
 * Tests DosMemory, which hands out blocks of 16-byte paragraphs from one arena. Each block is
 * preceded by one control paragraph. At first the program block holds all free space, so it must
 * be shrunk before anything else can be allocated. Failed calls report an error code, and for size
 * requests also the largest size that would have fit. Freed neighbouring blocks merge into one
 * free span.
 */
#include <gtest/gtest.h>

#include "pc/dos_memory.h"

namespace {

constexpr uint16_t kNotEnough = pc::DosMemory::kErrorNotEnoughMemory;
constexpr uint16_t kInvalid = pc::DosMemory::kErrorInvalidBlock;

// error and largest are output arguments that each call overwrites. The program segment is read
// once, right after the arena is built.
class DosMemoryTest : public ::testing::Test {
  protected:
    // 64 KB: 4096 paragraphs, of which the first is the program block's control block.
    pc::DosMemory memory{64 * 1024};
    uint16_t error = 0, largest = 0;
    uint16_t program = memory.programSegment();
};

// The program's 4095 paragraphs (65520 bytes) leave nothing, so even one paragraph fails with
// largest 0.
TEST_F(DosMemoryTest, AtStartTheProgramHoldsEverything) {
    uint16_t segment = 0;
    EXPECT_FALSE(memory.allocate(1, segment, error, largest));
    EXPECT_EQ(error, kNotEnough);
    EXPECT_EQ(largest, 0);
    EXPECT_EQ(memory.blockBytes(program), 4095u * 16);
}

// Shrinking to 1000 paragraphs frees 4095 − 1000 = 3095, of which one becomes the new block's
// control paragraph, leaving 3094. The block starts after the program's 1000 paragraphs and that
// control paragraph, at program + 1001.
TEST_F(DosMemoryTest, ShrinkingFreesTheRestWithOneParagraphForItsControlBlock) {
    ASSERT_TRUE(memory.resize(program, 1000, error, largest));
    uint16_t segment = 0;
    EXPECT_FALSE(memory.allocate(3095, segment, error, largest));
    EXPECT_EQ(largest, 3094);
    ASSERT_TRUE(memory.allocate(3094, segment, error, largest));
    EXPECT_EQ(segment, program + 1001);
    EXPECT_EQ(memory.allocatedBlocks(), 2u);
}

// The 100-paragraph block sits at the start of the free space, so it can grow over all of it, up
// to the same 3094 paragraphs.
TEST_F(DosMemoryTest, GrowingFailsBeyondTheFreeSpaceAndSaysHowFarItCouldGo) {
    ASSERT_TRUE(memory.resize(program, 1000, error, largest));
    uint16_t segment = 0;
    ASSERT_TRUE(memory.allocate(100, segment, error, largest));
    EXPECT_FALSE(memory.resize(segment, 3095, error, largest));
    EXPECT_EQ(error, kNotEnough);
    EXPECT_EQ(largest, 3094);
    EXPECT_TRUE(memory.resize(segment, 3094, error, largest));
}

// With the program at 95 paragraphs, a, b and c each take 1001 paragraphs with their control
// paragraphs. Freeing a and b leaves 2002 adjacent paragraphs. 2001 fits there only if they
// merged, and the result starts at a.
TEST_F(DosMemoryTest, FreedBlocksMergeAndCanBeHadAgain) {
    ASSERT_TRUE(memory.resize(program, 95, error, largest));
    uint16_t a = 0, b = 0, c = 0;
    ASSERT_TRUE(memory.allocate(1000, a, error, largest));
    ASSERT_TRUE(memory.allocate(1000, b, error, largest));
    ASSERT_TRUE(memory.allocate(1000, c, error, largest));
    ASSERT_TRUE(memory.free(a, error));
    ASSERT_TRUE(memory.free(b, error));
    uint16_t big = 0;
    ASSERT_TRUE(memory.allocate(2001, big, error, largest));
    EXPECT_EQ(big, a);
}

TEST_F(DosMemoryTest, InvalidBlocksAreRefused) {
    uint16_t segment = 0;
    ASSERT_TRUE(memory.resize(program, 100, error, largest));
    ASSERT_TRUE(memory.allocate(10, segment, error, largest));
    // Each refused segment is one that starts no block: segment + 1 lies inside a block, while 0
    // and 0xFFFF lie outside the allocated blocks.
    for (const uint16_t bad : {uint16_t(segment + 1), uint16_t(0), uint16_t(0xFFFF)}) {
        EXPECT_FALSE(memory.free(bad, error)) << bad;
        EXPECT_EQ(error, kInvalid);
        EXPECT_FALSE(memory.resize(bad, 1, error, largest));
        EXPECT_EQ(memory.block(bad), nullptr);
    }
    ASSERT_TRUE(memory.free(segment, error));
    // A second free of the same segment is refused like any other invalid block.
    EXPECT_FALSE(memory.free(segment, error));
    EXPECT_EQ(error, kInvalid);
}

TEST_F(DosMemoryTest, BlocksAreDisjointPiecesOfTheArena) {
    ASSERT_TRUE(memory.resize(program, 100, error, largest));
    uint16_t a = 0, b = 0;
    ASSERT_TRUE(memory.allocate(10, a, error, largest));
    ASSERT_TRUE(memory.allocate(10, b, error, largest));
    // block() gives a pointer into the arena. b starts 10 data paragraphs plus its own control
    // paragraph after a, 11 × 16 = 176 bytes on.
    EXPECT_EQ(memory.block(b) - memory.block(a), 11 * 16);
}

}  // namespace
