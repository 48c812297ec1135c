// Reading the open module file in order. Bytes past the file's end read as zeros, so a short file
// loads as if it were padded.
#pragma once
#include <cstdint>

class ModuleReader {
  public:
    explicit ModuleReader(uint16_t handle) : handle_(handle) {}

    // At most 65535 bytes, as one DOS read.
    void read(uint8_t* destination, uint16_t count);
    void seek(uint32_t position);
    void skip(uint32_t count) { seek(position_ + count); }

  private:
    uint16_t handle_;
    uint32_t position_ = 0;
};
