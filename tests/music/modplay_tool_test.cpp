// The player tool as a user runs it: what it prints and the code it ends with, for good modules,
// modules it cannot play, files of other formats, and command-line mistakes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "music/module_builder.h"
#include "music/player_fixture.h"

namespace music_test {
namespace {

struct ToolRun {
    int code;
    std::string out;
    std::string errors;
};

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string kTool = TAMEK2_BINARY_DIR "/tamek2-modplay";

// Runs `program` (the tool unless named) in `folder` with the dummy sound device for live play.
ToolRun RunTool(const TempFolder& folder, const std::string& arguments, const std::string& program = kTool) {
    const std::string command = "cd " + folder.path().string() + " && SDL_AUDIODRIVER=dummy " + program +
                                " " + arguments + " > out.txt 2> errors.txt";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(folder.path() / "out.txt"),
            Contents(folder.path() / "errors.txt")};
}

// A header that carries another tracker format's mark, padded out like a module.
std::vector<uint8_t> MarkedFile(size_t offset, const std::string& mark) {
    std::vector<uint8_t> bytes(2000, 0);
    std::copy(mark.begin(), mark.end(), bytes.begin() + offset);
    return bytes;
}

// Eight channels and pattern 255 named: 512 KB of patterns, which leaves no room for the samples'
// 64 KB scratch block beside the tool's own memory.
ModuleBuilder TooBigForMemory() {
    ModuleBuilder module(8);
    module.orderList[0] = 255;
    return module;
}

class ModplayToolTest : public ::testing::Test {
  protected:
    ModplayToolTest() {
        ModuleBuilder song;
        song.samples = {Sample(500)};
        song.setCell(0, 0, 0, {1, 428, 0, 0});
        folder.write("song.mod", song.bytes());
        ModuleBuilder unsigned15 = song;
        unsigned15.signature = "";
        folder.write("old.mod", unsigned15.bytes());
        folder.write("big.mod", TooBigForMemory().bytes());
        folder.write("song.xm", MarkedFile(0, "Extended Module: "));
        folder.write("song.s3m", MarkedFile(44, "SCRM"));
        folder.write("song.it", MarkedFile(0, "IMPM"));
    }

    TempFolder folder;
};

struct ToolCase {
    const char* name;
    const char* arguments;
    int code;
    const char* out;     // found in standard output; empty: not looked at
    const char* errors;  // found in standard error; empty: not looked at
};

TEST_F(ModplayToolTest, EndsWithTheCodeItsUsageGives) {
    const std::vector<ToolCase> cases = {
        {"help", "--help", 0, "exit codes", ""},
        {"a module", "song.mod --seconds 0.2 --wav a.wav", 0, "", ""},
        {"a module without signature", "old.mod --seconds 0.2 --wav a.wav", 0, "", ""},
        {"port 220h", "song.mod --seconds 0.2 --wav a.wav --gus-port 220h", 0, "", ""},
        {"port 0x240", "song.mod --seconds 0.2 --wav a.wav --gus-port 0x240", 0, "", ""},
        {"port 260", "song.mod --seconds 0.2 --wav a.wav --gus-port 260", 0, "", ""},
        {"a missing module", "absent.mod --wav a.wav", 1, " File or path not found!", ""},
        {"no room for the module", "big.mod --wav a.wav", 1, " Not enough memory!", ""},
        {"an XM file", "song.xm --wav a.wav", 1, "", "song.xm is an XM module"},
        {"an S3M file", "song.s3m --wav a.wav", 1, "", "song.s3m is an S3M module"},
        {"an IT file", "song.it --wav a.wav", 1, "", "song.it is an IT module"},
        {"a port off the card's list", "song.mod --wav a.wav --gus-port 225", 2, "", "bad --gus-port 225"},
        {"an unknown option", "song.mod --loud 3", 2, "", "unknown option --loud"},
        {"a WAV that cannot be written", "song.mod --wav absent/a.wav", 2, "", "cannot write absent/a.wav"},
        {"a full disk under the WAV", "song.mod --seconds 0.2 --wav /dev/full", 2, "",
         "cannot write /dev/full: No space left on device"},
        {"a full disk under the trace", "song.mod --seconds 0.2 --wav a.wav --trace /dev/full", 2, "",
         "cannot write /dev/full: No space left on device"},
        {"no time", "song.mod --seconds 0 --wav a.wav", 2, "", "at most 86400, a day"},
        {"a day and a second", "song.mod --seconds 86401 --wav a.wav", 2, "", "at most 86400, a day"},
        {"more seconds than 64 bits of nanoseconds", "song.mod --seconds 9.3e9 --wav a.wav", 2, "",
         "at most 86400, a day"},
        {"more seconds than the live clock holds", "song.mod --seconds 1e300", 2, "", "at most 86400, a day"},
        {"not a number of seconds", "song.mod --seconds nan --wav a.wav", 2, "", "at most 86400, a day"},
    };
    for (const ToolCase& c : cases) {
        const ToolRun run = RunTool(folder, c.arguments);
        EXPECT_EQ(run.code, c.code) << c.name;
        EXPECT_NE(run.out.find(c.out), std::string::npos) << c.name << ": " << run.out;
        EXPECT_NE(run.errors.find(c.errors), std::string::npos) << c.name << ": " << run.errors;
    }
}

// Each status line is written over the one before; the song is one pattern at speed 6 and the start
// tempo: 64 rows of 6 ticks of 20 timer interrupts, 7.78 s.
TEST_F(ModplayToolTest, PlayingLiveShowsOneStatusLine) {
    const ToolRun run = RunTool(folder, "song.mod --seconds 0.35");
    EXPECT_EQ(run.code, 0) << run.errors;
    const size_t lastLine = run.out.rfind('\r');
    ASSERT_NE(lastLine, std::string::npos) << run.out;
    const std::string status = run.out.substr(lastLine + 1);
    EXPECT_EQ(status.rfind("order 0/1  pattern 0  row ", 0), 0u) << status;
    EXPECT_NE(status.find("  speed 6  tempo 125  0:0"), std::string::npos) << status;
    EXPECT_NE(status.find(" / 0:07.7\n"), std::string::npos) << status;
}

// Live play is handed to the program beside the tool; without it the tool says so.
TEST_F(ModplayToolTest, PlayingLiveWithoutItsLiveProgramFails) {
    const std::filesystem::path alone = folder.path() / "alone" / "tamek2-modplay";
    std::filesystem::create_directory(alone.parent_path());
    std::filesystem::copy_file(kTool, alone);
    const ToolRun run = RunTool(folder, "song.mod --seconds 0.35", alone.string());
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.errors.find("cannot start " + (alone.parent_path() / "tamek2-modplay-live").string() +
                              " for live play: No such file or directory"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(run.out, "");
}

// A WAV render starts without SDL and the libraries it brings.
TEST_F(ModplayToolTest, TheWavRendererDoesNotLoadSdl) {
    const ToolRun run = RunTool(folder, kTool, "ldd");
    EXPECT_EQ(run.code, 0) << run.errors;
    EXPECT_NE(run.out.find("libc.so"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("SDL"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace music_test
