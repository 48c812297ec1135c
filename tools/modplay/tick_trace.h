// Writes the player's state after every tick: a handler put in front of the player's timer handler.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>

class TickTrace {
  public:
    bool open(const std::filesystem::path& file);
    // Puts the trace's handler on vector 8; the player's handler must be installed already.
    void install();
    ~TickTrace();

  private:
    static void Handler();
    void writeTick();

    std::FILE* file_ = nullptr;
    uint64_t ticks_ = 0;
};
