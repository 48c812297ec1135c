// DOS file services for reading: open by plain file name inside the data directory, absolute seek,
// read, close. A name with a path separator, a drive, "..", or one that names a directory fails as a
// missing file (error 2). When no file has the exact name, one that differs only in case is taken,
// as DOS names are not case-sensitive.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>

namespace pc {

class DosFiles {
  public:
    static constexpr uint16_t kErrorFileNotFound = 2;
    static constexpr uint16_t kErrorTooManyOpenFiles = 4;
    static constexpr uint16_t kErrorInvalidHandle = 6;
    static constexpr uint16_t kMaxReadBytes = 0xFFFF;

    explicit DosFiles(std::filesystem::path directory);
    ~DosFiles();
    DosFiles(const DosFiles&) = delete;
    DosFiles& operator=(const DosFiles&) = delete;

    bool open(const char* name, uint16_t& handle, uint16_t& error);
    bool seek(uint16_t handle, uint32_t position, uint16_t& error);
    // Reads at most `count` bytes; fewer at the end of the file.
    bool read(uint16_t handle, uint8_t* destination, uint16_t count, uint16_t& bytesRead, uint16_t& error);
    bool close(uint16_t handle, uint16_t& error);

    size_t openFiles() const { return files_.size(); }

  private:
    std::filesystem::path resolve(const char* name) const;

    std::filesystem::path directory_;
    std::map<uint16_t, std::FILE*> files_;
};

}  // namespace pc
