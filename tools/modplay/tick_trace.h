// Writes the player's state after every tick: a handler put in front of the player's timer handler.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "host/output_file.h"

class TickTrace {
  public:
    bool open(const std::filesystem::path& file);
    bool isOpen() const { return file_.isOpen(); }
    // Puts the trace's handler on vector 8; the player's handler must be installed already.
    void install();
    // True once a write failed; safe to ask from a thread other than the timer's.
    bool failed() const { return file_.failed(); }
    // Stops writing and closes the file; false when writing failed.
    bool close();
    // "cannot write FILE: CAUSE"
    std::string error() const { return file_.error(); }
    ~TickTrace();

  private:
    static void Handler();
    void writeTick();

    host::OutputFile file_;
    uint64_t ticks_ = 0;
};
