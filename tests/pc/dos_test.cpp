/*
 * Tests the emulated DOS services. DosFiles opens files only directly inside its data folder,
 * matching names without regard to case, and reads and seeks through handles until they are
 * closed. Dos prints '$'-terminated strings and single characters to a kept output. Its terminate
 * unwinds the program by throwing ProgramExit. It also builds the command tail from the given
 * argument text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "pc/dos.h"
#include "pc/program_exit.h"
#include "support/machine_test.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Writes a 70003-byte file, a mixed-case name and a subfolder into data, plus secret.txt outside
// it. `files` is built before this constructor body runs, so the tests rely on files being looked
// up when opened.
class DosFilesTest : public ::testing::Test {
  protected:
    DosFilesTest() {
        fs::create_directories(root / "data" / "sub");
        std::ofstream(root / "data" / "tamek2.001", std::ios::binary) << std::string(70000, 'x') + "END";
        std::ofstream(root / "data" / "Mixed.Case") << "m";
        std::ofstream(root / "secret.txt") << "s";
    }

    testing_support::TempFolder folder;
    const fs::path& root = folder.path();
    pc::DosFiles files{root / "data"};
    uint16_t handle = 0, error = 0, got = 0;
};

// Parent references, the subfolder, a drive prefix, a backslash root, the empty name and an absent
// file all give the same file-not-found error.
TEST_F(DosFilesTest, NamesThatLeaveTheDataFolderFailLikeMissingFiles) {
    for (const char* name :
         {"../secret.txt", "sub", "sub/x", "..", "", "C:tamek2.001", "\\secret.txt", "none"}) {
        EXPECT_FALSE(files.open(name, handle, error)) << name;
        EXPECT_EQ(error, pc::DosFiles::kErrorFileNotFound) << name;
    }
}

TEST_F(DosFilesTest, ANameDifferingOnlyInCaseIsFound) {
    EXPECT_TRUE(files.open("mixed.case", handle, error));
    EXPECT_TRUE(files.open("TAMEK2.001", handle, error));
}

// A 65535-byte read returns its full count. After seeking to 69998, only 5 bytes remain of 70003,
// "xx" followed by "END", so a 100-byte read returns 5.
TEST_F(DosFilesTest, SeekAndReadWorkToTheEndOfTheFile) {
    ASSERT_TRUE(files.open("tamek2.001", handle, error));
    std::vector<uint8_t> buffer(65535);
    ASSERT_TRUE(files.read(handle, buffer.data(), 65535, got, error));
    EXPECT_EQ(got, 65535);
    ASSERT_TRUE(files.seek(handle, 69998, error));
    ASSERT_TRUE(files.read(handle, buffer.data(), 100, got, error));
    EXPECT_EQ(got, 5);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 5), "xxEND");
    EXPECT_TRUE(files.close(handle, error));
}

// Only the error left by the last call, seek, is checked against invalid handle.
TEST_F(DosFilesTest, ClosedOrUnknownHandlesAreRefused) {
    ASSERT_TRUE(files.open("tamek2.001", handle, error));
    ASSERT_TRUE(files.close(handle, error));
    uint8_t byte = 0;
    EXPECT_FALSE(files.close(handle, error));
    EXPECT_FALSE(files.read(handle, &byte, 1, got, error));
    EXPECT_FALSE(files.seek(handle, 0, error));
    EXPECT_EQ(error, pc::DosFiles::kErrorInvalidHandle);
}

class DosServices : public testing_support::MachineTest {};

// printString copies up to the '$' and adds no line break. writeCharacter then appends the bell
// character right after it.
TEST_F(DosServices, PrintStringStopsAtTheDollarWithoutALineBreak) {
    machine.dos.printString(" Not enough memory!$ignored");
    machine.dos.writeCharacter('\a');
    EXPECT_EQ(machine.dos.output(), " Not enough memory!\a");
}

// Calls terminate from 50 frames deep; being [[noreturn]], terminate must leave by throwing, which
// this test catches as ProgramExit.
[[noreturn]] void TerminateDeepDown(int depth) {
    if (depth == 0) pc::machine().dos.terminate(7);
    TerminateDeepDown(depth - 1);
}

TEST_F(DosServices, TerminateEndsTheProgramFromAnyDepthWithItsCode) {
    try {
        TerminateDeepDown(50);
        FAIL() << "terminate returned";
    } catch (const pc::ProgramExit& exit) {
        EXPECT_EQ(exit.returnCode, 7);
    }
}

// The tail is a length byte, the characters, then 0x0D. For example, " /n 5" gives 5, the five
// characters and 0x0D at index 6. A 200-character argument is cut to 127, so its 0x0D lands at
// index 128.
TEST(DosCommandTail, HoldsLengthCharactersAndCarriageReturnCutAt127) {
    pc::Pic pic;
    pc::Cpu cpu(pic);
    const pc::Dos shortTail(cpu, 65536, ".", " /n 5");
    const auto& tail = shortTail.commandTail();
    EXPECT_EQ(tail[0], 5);
    EXPECT_EQ(std::string(tail.begin() + 1, tail.begin() + 6), " /n 5");
    EXPECT_EQ(tail[6], 0x0D);

    const pc::Dos longTail(cpu, 65536, ".", std::string(200, 'a'));
    EXPECT_EQ(longTail.commandTail()[0], 127);
    EXPECT_EQ(longTail.commandTail()[128], 0x0D);
}

}  // namespace
