// The error the composer reports for a faulty song source, with the line it was found on.
#pragma once
#include <stdexcept>
#include <string>

namespace modcompose {

class SongError : public std::runtime_error {
  public:
    SongError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

  private:
    int line_;
};

}  // namespace modcompose
