// Key scripts for the headless host: "FRAME down KEY", "FRAME up KEY" or "FRAME raw HEX...", one
// event a line, "#" starting a comment. Retraces count from 1; the events of frame N are delivered
// in file order inside retrace wait N.
#pragma once
#include <cstdint>
#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace host {

// The line of a key script that delivers `bytes` at `retrace`: "N raw HH HH...".
std::string RawKeyLine(uint64_t retrace, const std::vector<uint8_t>& bytes);

class KeyScript {
  public:
    // False with a message naming the line for anything malformed.
    bool parse(std::istream& input, std::string& error);
    bool load(const std::filesystem::path& file, std::string& error);

    // The scan-code bytes of one retrace, in order.
    const std::vector<uint8_t>& bytesFor(uint64_t retrace) const;
    bool empty() const { return events_.empty(); }

  private:
    std::map<uint64_t, std::vector<uint8_t>> events_;
};

}  // namespace host
