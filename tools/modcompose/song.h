// The parsed form of a song source: samples to synthesize, patterns of cells and the order list.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace modcompose {

inline constexpr int kRowsPerPattern = 64;
inline constexpr int kMaxSamples = 31;
inline constexpr int kMaxOrders = 128;
inline constexpr size_t kTitleLength = 20;       // bytes of the module's title field
inline constexpr size_t kSampleNameLength = 22;  // bytes of a sample's name field

// One pattern cell as the module stores it: period 0 = no note, sample 0 = none.
struct Cell {
    uint16_t period = 0;
    uint8_t sample = 0;
    uint8_t effect = 0;
    uint8_t param = 0;

    bool operator==(const Cell&) const = default;
};

using Row = std::vector<Cell>;

struct Pattern {
    std::string name;
    std::vector<Row> rows;  // 1..64 rows; the writer pads shorter patterns with empty rows
};

// A sample slot: which instrument to synthesize and with which settings.
struct SampleSpec {
    int number = 0;  // 1..31
    std::string name;
    std::string instrument;
    std::map<std::string, std::string> settings;
    int volume = 64;
    int line = 0;  // source line, for messages
};

struct Song {
    std::string title;
    std::string signature;
    int channels = 4;
    int restartPosition = 0;
    std::vector<int> order;  // pattern numbers
    std::vector<SampleSpec> samples;
    std::vector<Pattern> patterns;  // pattern number = index
};

}  // namespace modcompose
