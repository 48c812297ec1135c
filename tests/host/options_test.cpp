/*
 * Checks that ParseHostOptions fills HostOptions from argv, and that each bad argument is refused
 * with a message. The tests also cover the usage text and the choice of data directory. Parse
 * supplies the program name, so every test passes only the real arguments.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "host/options.h"

namespace {

bool Parse(std::vector<const char*> arguments, host::HostOptions& options, std::string& error) {
    // The vector is taken by value, so adding the program name as argv[0] leaves the caller's list
    // alone. The expected command tails show that argv[0] is not part of the tail.
    arguments.insert(arguments.begin(), "tamek2");
    return host::ParseHostOptions(static_cast<int>(arguments.size()), arguments.data(), options, error);
}

TEST(HostOptions, OtherArgumentsFormTheCommandTailWithALeadingBlank) {
    host::HostOptions options;
    std::string error;
    // Options take values either as the next word or after "=". Only the word right after --frames
    // is its value, so "3" falls into the tail. Each tail word is preceded by one blank.
    ASSERT_TRUE(Parse({"--headless", "/N", "--frames", "5", "3", "--trace=t.txt"}, options, error)) << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.lastRetrace, 5u);
    EXPECT_EQ(options.traceFile, "t.txt");
    EXPECT_EQ(options.commandTail, " /N 3");
}

TEST(HostOptions, TheTailIsCutAt127Characters) {
    host::HostOptions options;
    std::string error;
    const std::string word(100, 'a');
    // Two 100-character words give 1 + 100 + 1 + 100 = 202 characters, cut to 127, and the leading
    // blank stays.
    ASSERT_TRUE(Parse({word.c_str(), word.c_str()}, options, error));
    EXPECT_EQ(options.commandTail.size(), 127u);
    EXPECT_EQ(options.commandTail[0], ' ');
}

TEST(HostOptions, ValuesAreReadAsTheirKind) {
    host::HostOptions options;
    std::string error;
    // "240h" is read as hex 0x240, and --memory counts KiB, so 256 becomes 262144 bytes.
    // Screenshots are kept in the order given, whichever form each one uses.
    ASSERT_TRUE(
        Parse({"--gus-port", "240h", "--memory", "256", "--screenshot", "7:a.png", "--screenshot=9:b.png",
               "--data", "d", "--keys", "k", "--wav", "w.wav", "--scale", "3", "--fullscreen"},
              options, error))
        << error;
    EXPECT_EQ(options.gusPort, 0x240);
    EXPECT_EQ(options.memoryBytes, 256u * 1024);
    ASSERT_EQ(options.screenshots.size(), 2u);
    EXPECT_EQ(options.screenshots[1].retrace, 9u);
    EXPECT_EQ(options.screenshots[1].file, "b.png");
    EXPECT_EQ(options.dataDirectory, "d");
    EXPECT_EQ(options.scale, 3);
    EXPECT_TRUE(options.fullscreen);
}

struct RefusedCase {
    std::vector<const char*> arguments;
    const char* message;  // found in the error
};

// Numbers are refused outside their range, and the message gives the range.
TEST(HostOptions, MistakesAreRefusedWithAMessage) {
    // The cases cover values that overflow 64 bits, negative values and very large values, and
    // each still gets the plain range message. A flag given "=1" counts as an unknown option. A
    // screenshot after the last frame is refused whichever of the two options comes first, so that
    // check runs after all arguments are read.
    const std::vector<RefusedCase> cases = {
        {{"--nonsense"}, "unknown option --nonsense"},
        {{"--frames"}, "--frames needs a value"},
        {{"--headless=1"}, "unknown option --headless"},
        {{"--frames", "0"}, "from 1 to 10000000"},
        {{"--frames", "x"}, "from 1 to 10000000"},
        {{"--frames", "10000001"}, "from 1 to 10000000"},
        {{"--frames", "18446744073709551616"}, "from 1 to 10000000"},
        {{"--frames", "-1"}, "from 1 to 10000000"},
        {{"--scale", "0"}, "from 1 to 16"},
        {{"--scale", "17"}, "from 1 to 16"},
        {{"--scale", "3355444"}, "from 1 to 16"},
        {{"--scale", "99999999999"}, "from 1 to 16"},
        {{"--memory", "10"}, "from 64 to 1024"},
        {{"--memory", "1025"}, "from 64 to 1024"},
        {{"--memory", "4194305"}, "from 64 to 1024"},
        {{"--gus-port", "225"}, "200h"},
        {{"--gus-port", "280"}, "200h"},
        {{"--screenshot", "5"}, "N:FILE.png"},
        {{"--screenshot", "5:"}, "N:FILE.png"},
        {{"--screenshot", "x:a.png"}, "N:FILE.png"},
        {{"--screenshot", "0:a.png"}, "from 1 to 10000000"},
        {{"--screenshot", "10000001:a.png"}, "from 1 to 10000000"},
        {{"--frames", "200", "--screenshot", "201:a.png"}, "after the run's last frame (--frames 200)"},
        {{"--screenshot", "201:a.png", "--frames", "200"}, "after the run's last frame (--frames 200)"},
        {{"--trace="}, "bad value for --trace"},
    };
    for (const RefusedCase& c : cases) {
        host::HostOptions options;
        std::string error;
        // The last argument labels each failing case.
        EXPECT_FALSE(Parse(c.arguments, options, error)) << c.arguments.back();
        EXPECT_NE(error.find(c.message), std::string::npos) << c.arguments.back() << ": " << error;
    }
}

// Each range accepts its bounds: 1 and 10000000 frames, scale 1 and 16, and 64 and 1024 KiB.
TEST(HostOptions, TheRangesIncludeTheirEnds) {
    host::HostOptions highest;
    std::string error;
    ASSERT_TRUE(
        Parse({"--frames", "10000000", "--scale", "16", "--memory", "1024", "--screenshot", "10000000:a.png"},
              highest, error))
        << error;
    EXPECT_EQ(highest.lastRetrace, 10000000u);
    EXPECT_EQ(highest.scale, 16);
    EXPECT_EQ(highest.memoryBytes, 1024u * 1024);
    host::HostOptions lowest;
    ASSERT_TRUE(
        Parse({"--frames", "1", "--scale", "1", "--memory", "64", "--screenshot", "1:a.png"}, lowest, error))
        << error;
    EXPECT_EQ(lowest.scale, 1);
    EXPECT_EQ(lowest.memoryBytes, 64u * 1024);
}

TEST(HostOptions, UsageExplainsEveryOption) {
    // Only the presence of each option's name is checked, not what the text says about it.
    const std::string usage = host::HostUsage();
    for (const char* option :
         {"--data", "--headless", "--frames", "--keys", "--record-keys", "--screenshot", "--trace", "--wav",
          "--scale", "--fullscreen", "--memory", "--gus-port", "--help", "--version"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace

namespace {

namespace fs = std::filesystem;

TEST(HostOptions, WithoutDataTheIssueIsLookedForHereThenBesideTheProgram) {
    // The process id keeps concurrent runs from sharing a directory.
    const fs::path root = fs::temp_directory_path() / ("datadir-" + std::to_string(::getpid()));
    fs::create_directories(root / "here");
    fs::create_directories(root / "build" / "data");
    std::ofstream(root / "build" / "data" / "tamek2.001") << "x";
    const fs::path program = root / "build" / "tamek2";

    host::HostOptions options;
    options.dataDirectory = root / "here";
    // Trace: "here" lacks tamek2.001, so the data folder beside the program wins. Once "here"
    // holds the file, "here" is chosen. A directory given explicitly is returned even though it
    // does not exist.
    EXPECT_EQ(host::ChooseDataDirectory(options, program), root / "build" / "data");
    std::ofstream(root / "here" / "tamek2.001") << "x";
    EXPECT_EQ(host::ChooseDataDirectory(options, program), root / "here");
    options.dataDirectory = root / "elsewhere";
    options.dataDirectoryGiven = true;
    EXPECT_EQ(host::ChooseDataDirectory(options, program), root / "elsewhere");
    fs::remove_all(root);
}

}  // namespace
