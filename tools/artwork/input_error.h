// The one error the artwork tools report: a source file that cannot be used, named in the message.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace artwork {

class InputError : public std::runtime_error {
  public:
    InputError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

}  // namespace artwork
