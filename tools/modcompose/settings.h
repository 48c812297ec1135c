// The key=value settings of a sample line, read with types and ranges. Every getter marks its key as
// read, so that a misspelt key is reported instead of silently ignored.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace modcompose {

class Settings {
  public:
    explicit Settings(const std::map<std::string, std::string>& values) : values_(values) {}

    double Number(const std::string& key, double fallback, double low, double high);
    // A comma-separated list of real pitches, in Hz.
    std::vector<double> Pitches(const std::string& key, const std::string& fallback);
    // A tracker note "C-1" .. "B-3", as a note index.
    int Note(const std::string& key, const std::string& fallback);
    // One of the given words.
    std::string Word(const std::string& key, const std::string& fallback,
                     const std::vector<std::string>& allowed);

    // Throws std::invalid_argument naming the first key that no getter read.
    void CheckAllRead() const;

  private:
    std::string Text(const std::string& key, const std::string& fallback);

    const std::map<std::string, std::string>& values_;
    std::set<std::string> read_;
};

}  // namespace modcompose
