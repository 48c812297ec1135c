/*
 * Keeps everything printed in one string and echoes it to standard output unless echo is off. The
 * constructor builds the command tail, and terminate ends the program by throwing ProgramExit with
 * the return code.
 */
#include "pc/dos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "pc/program_exit.h"

namespace pc {

Dos::Dos(Cpu& cpu, uint32_t memoryBytes, std::filesystem::path dataDirectory, std::string_view commandTail)
    : memory(memoryBytes), files(std::move(dataDirectory)), cpu_(cpu) {
    // Longer tails are cut to 127 characters; a 127-character tail fills bytes 0..128 exactly, the
    // carriage return last.
    const size_t length = std::min(commandTail.size(), kMaxTailLength);
    tail_[0] = static_cast<uint8_t>(length);
    std::memcpy(tail_.data() + 1, commandTail.data(), length);
    tail_[length + 1] = 0x0D;
}

void Dos::emit(std::string_view text) {
    output_.append(text);
    if (echo_) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
}

void Dos::printString(const char* text) {
    const char* end = std::strchr(text, '$');
    emit(end ? std::string_view(text, static_cast<size_t>(end - text)) : std::string_view(text));
}

void Dos::writeCharacter(char c) {
    emit(std::string_view(&c, 1));
}

void Dos::terminate(uint8_t returnCode) {
    throw ProgramExit{returnCode};
}

}  // namespace pc
