/*
 * Checks that key scripts turn into Set 1 scan-code bytes, grouped under the number that opens
 * each line, and that scripts are read back, refused or loaded as expected. The tests also cover
 * looking up keys by name and by SDL scancode. Parsed fails the running test if parsing fails, and
 * reports the parser's error text when it does.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "host/key_script.h"
#include "host/sdl_keymap.h"

namespace {

host::KeyScript Parsed(const std::string& text) {
    host::KeyScript script;
    std::istringstream input(text);
    std::string error;
    EXPECT_TRUE(script.parse(input, error)) << error;
    return script;
}

TEST(KeyScript, EventsBecomeSet1BytesInFileOrder) {
    const host::KeyScript script = Parsed(
        "# comment\n"
        "3 down down   # grey key\n"
        "3 up kp2\n"
        "\n"
        "5 raw e1 1D 45\n"
        "5 down a\n"
        "9 down 0\n"
        "9 up kpenter\n");
    // Worked trace: "down down" gives the grey make E0 50, and "up kp2" gives the break 50|80 = D0
    // with no prefix. Raw hex is taken in either case, and "down a" follows it as 1E. "up kpenter"
    // keeps its prefix, giving E0 and 1C|80 = 9C. Comments, trailing "#" text and blank lines add
    // nothing.
    EXPECT_EQ(script.bytesFor(3), (std::vector<uint8_t>{0xE0, 0x50, 0xD0}));
    EXPECT_EQ(script.bytesFor(5), (std::vector<uint8_t>{0xE1, 0x1D, 0x45, 0x1E}));
    EXPECT_EQ(script.bytesFor(9), (std::vector<uint8_t>{0x0B, 0xE0, 0x9C}));
    // A number that no line names has no bytes.
    EXPECT_TRUE(script.bytesFor(4).empty());
}

// What the live host records is read back byte for byte.
TEST(KeyScript, ARecordedRawLineReadsBackAsItsBytes) {
    // Raw lines are written in lower-case hex, two digits per byte, so 01 keeps its leading zero.
    EXPECT_EQ(host::RawKeyLine(77, {0xE0, 0x48, 0x01}), "77 raw e0 48 01\n");
    const std::vector<uint8_t> bytes = {0x00, 0x0F, 0x9C, 0xFF};
    // The round trip includes the two ends of the byte range, 00 and FF.
    EXPECT_EQ(Parsed(host::RawKeyLine(12, bytes)).bytesFor(12), bytes);
}

TEST(KeyScript, EveryNamedKeyHasItsCode) {
    struct Case {
        const char* name;
        std::vector<uint8_t> make;
    };
    // The arrows carry the E0 prefix, while kp8, kp4 and kp6 share the arrows' codes without it.
    for (const Case& c :
         {Case{"esc", {0x01}}, Case{"enter", {0x1C}}, Case{"f1", {0x3B}}, Case{"f2", {0x3C}},
          Case{"up", {0xE0, 0x48}}, Case{"left", {0xE0, 0x4B}}, Case{"right", {0xE0, 0x4D}},
          Case{"kp8", {0x48}}, Case{"kp4", {0x4B}}, Case{"kp6", {0x4D}}, Case{"space", {0x39}},
          Case{"q", {0x10}}, Case{"m", {0x32}}, Case{"l", {0x26}}, Case{"1", {0x02}}}) {
        const auto key = host::KeyByName(c.name);
        ASSERT_TRUE(key) << c.name;
        EXPECT_EQ(host::ScanCodeBytes(*key, true), c.make) << c.name;
    }
}

TEST(KeyScript, MalformedLinesAreReportedWithTheirNumber) {
    for (const std::string text :
         {"1 down\n", "0 down esc\n", "x down esc\n", "1 hold esc\n", "1 down nokey\n", "1 raw\n",
          "1 raw 1FF\n", "1 down esc esc\n", "\n\n2 raw zz\n"}) {
        host::KeyScript script;
        std::istringstream input(text);
        std::string error;
        EXPECT_FALSE(script.parse(input, error)) << text;
        EXPECT_NE(error.find("line"), std::string::npos) << error;
    }
}

// A folder or a device would read as an empty script (or one that never ends).
TEST(KeyScript, OnlyARegularFileIsLoaded) {
    // /tmp is a directory and /dev/null is a device, so both are refused before any reading.
    for (const char* file : {"/tmp", "/dev/null"}) {
        host::KeyScript script;
        std::string error;
        EXPECT_FALSE(script.load(file, error)) << file;
        EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;
    }
    host::KeyScript script;
    std::string error;
    // A path that cannot be opened gets a different message, which names the path.
    EXPECT_FALSE(script.load("/nonexistent/keys.txt", error));
    EXPECT_NE(error.find("cannot read key script /nonexistent/keys.txt"), std::string::npos) << error;
}

TEST(SdlKeymap, GreyKeysCarryThePrefixAndKeypadKeysDoNot) {
    // Up and keypad 8 differ only in the extended flag. Keypad Enter is the one keypad key that is
    // extended here. An unknown scancode yields an empty result.
    EXPECT_TRUE(host::ScanCodeForSdl(SDL_SCANCODE_UP)->extended);
    EXPECT_FALSE(host::ScanCodeForSdl(SDL_SCANCODE_KP_8)->extended);
    EXPECT_EQ(host::ScanCodeForSdl(SDL_SCANCODE_KP_8)->code, host::ScanCodeForSdl(SDL_SCANCODE_UP)->code);
    EXPECT_TRUE(host::ScanCodeForSdl(SDL_SCANCODE_KP_ENTER)->extended);
    EXPECT_EQ(host::ScanCodeForSdl(SDL_SCANCODE_F2)->code, 0x3C);
    EXPECT_FALSE(host::ScanCodeForSdl(SDL_SCANCODE_UNKNOWN));
}

}  // namespace
