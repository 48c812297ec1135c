// DOS as the program uses it: memory blocks, reading files, printing to standard output, the
// interrupt vector services, the command tail of the program prefix and terminate.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "pc/cpu.h"
#include "pc/dos_files.h"
#include "pc/dos_memory.h"

namespace pc {

class Dos {
  public:
    static constexpr size_t kMaxTailLength = 127;

    Dos(Cpu& cpu, uint32_t memoryBytes, std::filesystem::path dataDirectory, std::string_view commandTail);

    DosMemory memory;
    DosFiles files;

    // Prints up to the "$" terminator, which is not printed; no line break is added.
    void printString(const char* text);
    void writeCharacter(char c);
    // Everything printed so far; it also goes to standard output unless echo is off.
    const std::string& output() const { return output_; }
    void setEcho(bool echo) { echo_ = echo; }

    InterruptHandler getVector(uint8_t number) const { return cpu_.vector(number); }
    void setVector(uint8_t number, InterruptHandler handler) { cpu_.setVector(number, handler); }

    // Length byte, up to 127 characters and the closing carriage return, as at offset 80h of the prefix.
    const std::array<uint8_t, 129>& commandTail() const { return tail_; }

    [[noreturn]] void terminate(uint8_t returnCode);

  private:
    void emit(std::string_view text);

    Cpu& cpu_;
    std::string output_;
    bool echo_ = true;
    std::array<uint8_t, 129> tail_{};
};

}  // namespace pc
