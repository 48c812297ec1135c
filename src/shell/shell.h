// The program's entry, and the buffers the shell owns.
#pragma once
#include <array>
#include <cstdint>

// The program keeps 128000 bytes from its prefix and gives the rest of conventional memory back.
constexpr uint16_t kProgramParagraphs = 8000;
constexpr uint16_t kSaveBufferParagraphs = 3438;
constexpr uint16_t kArticleBufferParagraphs = 4000;

extern std::array<uint16_t, 4> SaveBuffers;  // DOS segments, one per plane
extern uint16_t ArticleBuffer;               // DOS segment

// Runs the whole program; it always ends through DOS terminate.
[[noreturn]] void ProgramMain();
// Puts every global of the program back to its value at start, so that it can run again.
void ResetProgramState();
