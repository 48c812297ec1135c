/*
 * Runs the headless and live hosts end to end with options aimed at a per-process temporary
 * folder, then checks the files they write. Trace files must hold one well-formed line per
 * retrace, numbered from 1, and be identical across runs. Key scripts, screenshots and WAV output
 * are checked by their headers, and failures must return 2 with a message on stderr. Live runs are
 * checked for refusing to start without a display and for falling back to silence when no audio
 * driver opens.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "host/headless_host.h"
#include "host/live_host.h"

namespace {

namespace fs = std::filesystem;

class Hosts : public ::testing::Test {
  protected:
    // The process id in the folder name keeps concurrent test processes apart; the destructor
    // removes the folder with everything written to it.
    Hosts() : folder(fs::temp_directory_path() / ("hosts-" + std::to_string(::getpid()))) {
        fs::create_directories(folder);
        options.dataDirectory = TAMEK2_DATA_DIR;
        options.commandTail = " n";
    }
    ~Hosts() override { fs::remove_all(folder); }

    // A missing file yields no lines, so a line count also covers an output that was never made.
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
    // RunHeadless returns 0 on a completed run; the tests below expect 2 for refusals and write
    // errors.
    ASSERT_EQ(host::RunHeadless(options), 0);
    const std::vector<std::string> trace = lines(options.traceFile);
    ASSERT_EQ(trace.size(), 200u);
    for (size_t i = 0; i < trace.size(); ++i) {
        EXPECT_TRUE(IsTraceLine(trace[i])) << trace[i];
        // Each line starts with frame= and its one-based number, followed by a space.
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
    // A line gives a frame, an action and a key: esc goes down at frame 1 and ends the run.
    std::ofstream(options.keyScript) << "1 down esc\n";
    options.screenshots.push_back({5, folder / "shot.png"});
    options.wavFile = folder / "out.wav";
    ASSERT_EQ(host::RunHeadless(options), 0);
    std::ifstream png(folder / "shot.png", std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    // The PNG signature's first byte is not text, so only bytes 1 to 3 are compared.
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
    // press is not an accepted action, so the script is refused and 2 is returned.
    std::ofstream(options.keyScript) << "1 press esc\n";
    EXPECT_EQ(host::RunHeadless(options), 2);
}

// The sound's length by the WAV header's data size: 80 header bytes, 4 bytes a frame, the rate at 60.
double WavSeconds(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    uint8_t header[80] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto field = [&](int at) {
        return uint32_t{header[at]} | uint32_t{header[at + 1]} << 8 | uint32_t{header[at + 2]} << 16 |
               uint32_t{header[at + 3]} << 24;
    };
    // Offset 60 holds the rate and offset 76 the data size, both little-endian: 352800 data bytes
    // at 44100 give 352800 / 4 / 44100 = 2 seconds. A zero rate gives 0 instead of a division by
    // zero.
    return field(60) == 0 ? 0 : field(76) / 4.0 / field(60);
}

// A write error is reported with the file and its cause, and the run ends at the retrace after it:
// well before the 3000 frames (43 s of the intro) asked for.
TEST_F(Hosts, AnOutputThatCannotBeWrittenEndsTheRunWithTheHostsCode) {
    // Every write to /dev/full fails with ENOSPC.
    const fs::path full = "/dev/full";
    // Each output is aimed at /dev/full in turn, while the others go to the folder.
    for (const std::string unwritable : {"trace", "wav", "screenshot"}) {
        const auto aimed = [&](const char* output) { return unwritable == output; };
        host::HostOptions run = options;
        run.headless = true;
        run.commandTail = "";
        run.lastRetrace = 3000;
        run.traceFile = aimed("trace") ? full : folder / "t.txt";
        run.wavFile = aimed("wav") ? full : folder / "a.wav";
        if (aimed("screenshot")) run.screenshots.push_back({5, full});
        testing::internal::CaptureStderr();
        const int code = host::RunHeadless(run);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2) << unwritable;
        EXPECT_NE(errors.find("cannot write /dev/full: No space left on device"), std::string::npos)
            << unwritable << ": " << errors;
        if (aimed("trace")) {
            // With the trace failing, the WAV's length shows how far the run went; otherwise the
            // trace line count does.
            EXPECT_LT(WavSeconds(run.wavFile), 2.0) << unwritable;
        } else {
            EXPECT_LT(lines(run.traceFile).size(), 150u) << unwritable;
        }
    }
}

TEST_F(Hosts, AScreenshotAfterTheProgramsEndIsReported) {
    options.headless = true;
    options.keyScript = folder / "keys.txt";
    std::ofstream(options.keyScript) << "1 down esc\n";
    // Retrace 100000 is never reached, because esc ends the run at frame 1.
    options.screenshots.push_back({100000, folder / "late.png"});
    testing::internal::CaptureStderr();
    const int code = host::RunHeadless(options);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(errors.find("no screenshot " + (folder / "late.png").string()), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(folder / "late.png"));
}

// Sets an environment variable, or unsets it for null, for one test; puts it back afterwards.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv or unsetenv can invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value unsets the variable.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    // name_ is kept as given, so it must outlive the object; the string literals passed here do.
    const char* name_;
    std::optional<std::string> old_;
};

// Without a display SDL would pick a driver that shows nothing and run unseen.
TEST_F(Hosts, LiveRefusesToRunWithoutADisplay) {
    // With DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER all unset, the host must refuse and point
    // to --headless and xvfb-run.
    const ScopedVariable display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    options.lastRetrace = 5;
    testing::internal::CaptureStderr();
    const int code = host::RunLive(options);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(errors.find("no display"), std::string::npos) << errors;
    EXPECT_NE(errors.find("--headless"), std::string::npos) << errors;
    EXPECT_NE(errors.find("xvfb-run"), std::string::npos) << errors;
}

TEST_F(Hosts, LivePlaysSilentlyWhenTheSoundDriverCannotBeOpened) {
    // SDL cannot open an audio driver by this name; the run must still finish all 20 retraces with
    // exit code 0 and exactly one line on stderr.
    const ScopedVariable driver("SDL_AUDIODRIVER", "nonesuch");
    options.lastRetrace = 20;
    options.traceFile = folder / "live.txt";
    options.commandTail = "";
    testing::internal::CaptureStderr();
    const int code = host::RunLive(options);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("playing silently"), std::string::npos) << errors;
    EXPECT_EQ(lines(options.traceFile).size(), 20u);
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
    // Only the last line's format is checked; the line count shows the run ended right after the
    // last frame.
    EXPECT_TRUE(IsTraceLine(trace.back())) << trace.back();
}

}  // namespace
