#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless_host.h"
#include "host/live_host.h"

namespace {

namespace fs = std::filesystem;

class Hosts : public ::testing::Test {
  protected:
    Hosts() : folder(fs::temp_directory_path() / ("hosts-" + std::to_string(::getpid()))) {
        fs::create_directories(folder);
        options.dataDirectory = TAMEK2_DATA_DIR;
        options.commandTail = " n";
    }
    ~Hosts() override { fs::remove_all(folder); }

    std::vector<std::string> lines(const fs::path& file) {
        std::ifstream in(file);
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }

    fs::path folder;
    host::HostOptions options;
};

// frame=N hz=F.FF start=S split=L dac=XXXXXXXX screen=XXXXXXXX
bool IsTraceLine(const std::string& line) {
    unsigned long frame = 0;
    unsigned start = 0, split = 0, dac = 0, screen = 0;
    double hz = 0;
    int end = 0;
    const int fields = std::sscanf(line.c_str(), "frame=%lu hz=%lf start=%u split=%u dac=%8x screen=%8x%n",
                                   &frame, &hz, &start, &split, &dac, &screen, &end);
    char hzText[16];
    std::snprintf(hzText, sizeof hzText, " hz=%.2f ", hz);
    return fields == 6 && end == static_cast<int>(line.size()) && line.find(hzText) != std::string::npos &&
           line.size() >= 16 && line.compare(line.size() - 16, 8, " screen=") == 0;
}

TEST_F(Hosts, HeadlessWritesOneTraceLinePerRetraceUpToTheLastFrame) {
    options.headless = true;
    options.lastRetrace = 200;
    options.traceFile = folder / "t.txt";
    ASSERT_EQ(host::RunHeadless(options), 0);
    const std::vector<std::string> trace = lines(options.traceFile);
    ASSERT_EQ(trace.size(), 200u);
    for (size_t i = 0; i < trace.size(); ++i) {
        EXPECT_TRUE(IsTraceLine(trace[i])) << trace[i];
        EXPECT_EQ(trace[i].rfind("frame=" + std::to_string(i + 1) + " ", 0), 0u);
    }
}

TEST_F(Hosts, HeadlessRunsAreRepeatableToTheByte) {
    options.headless = true;
    options.lastRetrace = 150;
    options.traceFile = folder / "a.txt";
    ASSERT_EQ(host::RunHeadless(options), 0);
    options.traceFile = folder / "b.txt";
    ASSERT_EQ(host::RunHeadless(options), 0);
    EXPECT_EQ(lines(folder / "a.txt"), lines(folder / "b.txt"));
}

TEST_F(Hosts, HeadlessEndsWithEscFromAKeyScriptAndWritesScreenshotAndWav) {
    options.headless = true;
    options.keyScript = folder / "keys.txt";
    std::ofstream(options.keyScript) << "1 down esc\n";
    options.screenshots.push_back({5, folder / "shot.png"});
    options.wavFile = folder / "out.wav";
    ASSERT_EQ(host::RunHeadless(options), 0);
    std::ifstream png(folder / "shot.png", std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::ifstream wav(folder / "out.wav", std::ios::binary);
    char riff[12] = {};
    wav.read(riff, 12);
    EXPECT_EQ(std::string(riff, 4), "RIFF");
    EXPECT_EQ(std::string(riff + 8, 4), "WAVE");
}

TEST_F(Hosts, HeadlessRefusesAMalformedKeyScriptWithoutRunning) {
    options.headless = true;
    options.keyScript = folder / "keys.txt";
    std::ofstream(options.keyScript) << "1 press esc\n";
    EXPECT_EQ(host::RunHeadless(options), 2);
}

// Under SDL's dummy video and audio drivers: the window, the audio thread running the timer, frames
// paced at the display's rate.
TEST_F(Hosts, LiveRunsWithItsAudioThreadAndEndsAfterTheLastFrame) {
    options.lastRetrace = 40;
    options.traceFile = folder / "live.txt";
    options.commandTail = "";
    ASSERT_EQ(host::RunLive(options), 0);
    const std::vector<std::string> trace = lines(options.traceFile);
    ASSERT_EQ(trace.size(), 40u);
    EXPECT_TRUE(IsTraceLine(trace.back())) << trace.back();
}

}  // namespace
