#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "host/options.h"

namespace {

bool Parse(std::vector<const char*> arguments, host::HostOptions& options, std::string& error) {
    arguments.insert(arguments.begin(), "tamek2");
    return host::ParseHostOptions(static_cast<int>(arguments.size()), arguments.data(), options, error);
}

TEST(HostOptions, OtherArgumentsFormTheCommandTailWithALeadingBlank) {
    host::HostOptions options;
    std::string error;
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
    ASSERT_TRUE(Parse({word.c_str(), word.c_str()}, options, error));
    EXPECT_EQ(options.commandTail.size(), 127u);
    EXPECT_EQ(options.commandTail[0], ' ');
}

TEST(HostOptions, ValuesAreReadAsTheirKind) {
    host::HostOptions options;
    std::string error;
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

TEST(HostOptions, MistakesAreRefusedWithAMessage) {
    for (const std::vector<const char*>& arguments : {std::vector<const char*>{"--nonsense"},
                                                      {"--frames"},
                                                      {"--frames", "0"},
                                                      {"--frames", "x"},
                                                      {"--gus-port", "225"},
                                                      {"--gus-port", "280"},
                                                      {"--screenshot", "5"},
                                                      {"--screenshot", "x:a.png"},
                                                      {"--memory", "10"},
                                                      {"--headless=1"}}) {
        host::HostOptions options;
        std::string error;
        EXPECT_FALSE(Parse(arguments, options, error)) << arguments[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(HostOptions, UsageExplainsEveryOption) {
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
    const fs::path root = fs::temp_directory_path() / ("datadir-" + std::to_string(::getpid()));
    fs::create_directories(root / "here");
    fs::create_directories(root / "build" / "data");
    std::ofstream(root / "build" / "data" / "tamek2.001") << "x";
    const fs::path program = root / "build" / "tamek2";

    host::HostOptions options;
    options.dataDirectory = root / "here";
    EXPECT_EQ(host::ChooseDataDirectory(options, program), root / "build" / "data");
    std::ofstream(root / "here" / "tamek2.001") << "x";
    EXPECT_EQ(host::ChooseDataDirectory(options, program), root / "here");
    options.dataDirectory = root / "elsewhere";
    options.dataDirectoryGiven = true;
    EXPECT_EQ(host::ChooseDataDirectory(options, program), root / "elsewhere");
    fs::remove_all(root);
}

}  // namespace
