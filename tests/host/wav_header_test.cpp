// The WAV header's fields, worked out by hand from the RIFF and RF64 (EBU Tech 3306) layouts, and
// read back by sox.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/wav_header.h"

namespace {

namespace fs = std::filesystem;

uint64_t Field(const std::array<uint8_t, host::kWavHeaderBytes>& header, size_t at, size_t bytes) {
    uint64_t value = 0;
    for (size_t i = bytes; i-- > 0;) value = value << 8 | header[at + i];
    return value;
}

std::string Text(const std::array<uint8_t, host::kWavHeaderBytes>& header, size_t at) {
    return std::string(reinterpret_cast<const char*>(&header[at]), 4);
}

struct HeaderCase {
    const char* name;
    uint64_t frames;
    bool rf64;
    uint32_t riffSize;    // the 32-bit field: file size - 8, or FFFFFFFFh
    uint32_t dataSize;    // the 32-bit field: data bytes, or FFFFFFFFh
    uint64_t riffSize64;  // ds64: file size - 8 (RF64 only)
    uint64_t dataSize64;  // ds64: data bytes (RF64 only)
};

// 80 header bytes; the RIFF size counts everything after its own field: 72 + 4 x frames. The largest
// plain file has 72 + 4 x frames <= FFFFFFFFh, so frames <= 3FFFFFEDh.
const HeaderCase kHeaderCases[] = {
    {"empty", 0, false, 72, 0, 0, 0},
    {"one second at 30870 Hz", 30870, false, 72 + 123480, 123480, 0, 0},
    {"the largest plain file", 0x3FFFFFED, false, 0xFFFFFFFC, 0xFFFFFFB4, 0, 0},
    {"one frame more", 0x3FFFFFEE, true, 0xFFFFFFFF, 0xFFFFFFFF, 0x100000000, 0xFFFFFFB8},
    {"a day at 30870 Hz", 86400ull * 30870, true, 0xFFFFFFFF, 0xFFFFFFFF, 72 + 86400ull * 30870 * 4,
     86400ull * 30870 * 4},
};

TEST(WavHeader, SizesArePlainUpTo4GiBAndInDs64Beyond) {
    for (const HeaderCase& c : kHeaderCases) {
        const auto header = host::WavHeader(c.frames, 30870);
        EXPECT_EQ(Text(header, 0), c.rf64 ? "RF64" : "RIFF") << c.name;
        EXPECT_EQ(Field(header, 4, 4), c.riffSize) << c.name;
        EXPECT_EQ(Text(header, 8), "WAVE") << c.name;
        EXPECT_EQ(Text(header, 12), c.rf64 ? "ds64" : "JUNK") << c.name;
        EXPECT_EQ(Field(header, 16, 4), 28u) << c.name;
        EXPECT_EQ(Field(header, 20, 8), c.riffSize64) << c.name;
        EXPECT_EQ(Field(header, 28, 8), c.dataSize64) << c.name;
        EXPECT_EQ(Field(header, 36, 8), c.rf64 ? c.frames : 0) << c.name;
        EXPECT_EQ(Field(header, 44, 4), 0u) << c.name << ": no table";
        EXPECT_EQ(Text(header, 72), "data") << c.name;
        EXPECT_EQ(Field(header, 76, 4), c.dataSize) << c.name;
    }
}

TEST(WavHeader, FormatIs16BitStereoPcmAtTheRate) {
    const auto header = host::WavHeader(100, 30870);
    EXPECT_EQ(Text(header, 48), "fmt ");
    EXPECT_EQ(Field(header, 52, 4), 16u);
    EXPECT_EQ(Field(header, 56, 2), 1u);          // PCM
    EXPECT_EQ(Field(header, 58, 2), 2u);          // channels
    EXPECT_EQ(Field(header, 60, 4), 30870u);      // frames a second
    EXPECT_EQ(Field(header, 64, 4), 30870u * 4);  // bytes a second
    EXPECT_EQ(Field(header, 68, 2), 4u);          // bytes a frame
    EXPECT_EQ(Field(header, 70, 2), 16u);         // bits a sample
}

std::string SoxFrames(const fs::path& file) {
    const std::string command = "soxi -s '" + file.string() + "' 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "";
    char text[128] = {};
    const size_t read = std::fread(text, 1, sizeof text - 1, pipe);
    pclose(pipe);
    return std::string(text, read);
}

// sox takes the length from the header; the file need not hold the sound it announces.
TEST(WavHeader, SoxReadsTheLengthOfAPlainAndAnRf64File) {
    const fs::path file = fs::temp_directory_path() / ("header-" + std::to_string(::getpid()) + ".wav");
    for (const uint64_t frames : {uint64_t{1000}, uint64_t{0x40000010}}) {
        const auto header = host::WavHeader(frames, 30870);
        {
            std::ofstream out(file, std::ios::binary);
            out.write(reinterpret_cast<const char*>(header.data()), header.size());
        }
        fs::resize_file(file, header.size() + 1000 * host::kWavFrameBytes);
        EXPECT_EQ(SoxFrames(file), std::to_string(frames) + "\n");
    }
    fs::remove(file);
}

}  // namespace
