#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "display/reader_mode.h"
#include "display/text_renderer.h"
#include "host/scan_codes.h"
#include "reader/reader_fixtures.h"
#include "support/program_run.h"

namespace {

using namespace reader_fixtures;
using testing_support::ProgramRun;

struct Seen {
    uint16_t textPos;
    uint16_t ringTop;
    uint16_t selectedLink;
    uint16_t startAddress;           // as the program last set it
    uint16_t displayedStartAddress;  // as the frame that just ended showed it
};

// The whole program with keys at frames counted from its first retrace in the reader mode, which
// comes right after the intro, whatever the intro's length.
class ReaderRun {
  public:
    explicit ReaderRun(const std::filesystem::path& dataDirectory, const char* commandTail) {
        run.config.dataDirectory = dataDirectory;
        run.config.commandTail = commandTail;
        run.onRetrace = [this](pc::Machine& machine, uint64_t retrace) {
            if (!anchor && machine.vga.registers().misc == 0xE7) anchor = retrace;
            if (!anchor) return;
            const uint64_t frame = retrace - anchor;
            seen[frame] = {TextPos, RingTop, SelectedLink, machine.vga.registers().startAddress(),
                           machine.vga.displayedStartAddress()};
            if (onFrame) onFrame(machine, frame);
            if (const auto it = keys.find(frame); it != keys.end()) {
                for (const uint8_t byte : it->second) machine.keyboard.send(byte);
            }
        };
    }
    // The key is down in frames [from, until).
    void hold(const char* key, uint64_t from, uint64_t until) {
        const host::ScanCode code = *host::KeyByName(key);
        append(from, host::ScanCodeBytes(code, true));
        append(until, host::ScanCodeBytes(code, false));
    }
    void tap(const char* key, uint64_t frame) { hold(key, frame, frame + 1); }

    ProgramRun run;
    uint64_t anchor = 0;
    std::map<uint64_t, Seen> seen;
    std::function<void(pc::Machine&, uint64_t frame)> onFrame;

  private:
    void append(uint64_t frame, const std::vector<uint8_t>& bytes) {
        keys[frame].insert(keys[frame].end(), bytes.begin(), bytes.end());
    }
    std::map<uint64_t, std::vector<uint8_t>> keys;
};

std::vector<uint8_t> ScreenBytes(const pc::Machine& machine) {
    std::vector<uint8_t> bytes;
    for (int p = 0; p < 4; ++p) {
        for (uint16_t offset = 0; offset < kSavedScreenBytes; ++offset)
            bytes.push_back(machine.vga.plane(p, offset));
    }
    return bytes;
}

void ExpectPosition(const ReaderRun& reader, uint64_t frame, uint16_t textPos, uint16_t ringTop,
                    uint16_t link) {
    const Seen& seen = reader.seen.at(frame);
    EXPECT_EQ(seen.textPos, textPos) << "frame " << frame;
    EXPECT_EQ(seen.ringTop, ringTop) << "frame " << frame;
    EXPECT_EQ(seen.selectedLink, link) << "frame " << frame;
    EXPECT_EQ(reader.seen.at(frame + 1).displayedStartAddress, 5760 + 90 * ringTop) << "frame " << frame;
}

// The start address always follows RingTop while the menu or the viewer runs.
void ExpectStartFollowsRingTop(const ReaderRun& reader, uint64_t from, uint64_t until) {
    for (uint64_t frame = from; frame < until; ++frame) {
        const Seen& seen = reader.seen.at(frame);
        ASSERT_EQ(seen.startAddress, 5760 + 90 * seen.ringTop) << "frame " << frame;
    }
}

TEST(ReaderRun, ScrollsTheContentsOpensAnArticleScrollsItAndComesBackToTheSamePlace) {
    ScratchDirectory scratch;
    std::vector<Block> articles(39, ArticleOfSize(560));
    articles[16] = ArticleOfSize(40 * 42);  // article 17: scroll limit 170
    const Archive archive = MakeArchive(articles);
    scratch.write("tamek2.001", archive.bytes);
    IssueFixture issue(ContentsPageFixture(), archive.offsets);

    ReaderRun reader(scratch.path(), " n");
    // The menu's first pass comes 34 frames after the anchor (frame, fade-in, frame again).
    reader.hold("down", 40, 280);  // 30 lines: TextPos 240, RingTop 30, line 43 (link 22)
    reader.hold("up", 290, 330);   // 5 lines back: RingTop wraps through 0 to 200, line 38 (link 17)
    reader.tap("enter", 340);
    // The viewer's first pass comes 34 frames after the menu returned (fade, load, frame, fade-in).
    reader.hold("down", 380, 390);   // 10 rows
    reader.hold("right", 395, 400);  // 10 rows more
    reader.hold("up", 405, 409);     // 4 rows back
    reader.hold("left", 415, 418);   // 6 rows back
    reader.tap("esc", 425);
    // The menu's first pass comes 35 frames after the viewer returned (fade, frame, restore, fade).
    reader.tap("enter", 470);
    reader.tap("enter", 510);
    reader.tap("esc", 550);
    std::vector<uint8_t> menuScreen, restoredScreen;
    reader.onFrame = [&](pc::Machine& machine, uint64_t frame) {
        if (frame == 341) menuScreen = ScreenBytes(machine);
        if (frame == 461) restoredScreen = ScreenBytes(machine);
    };

    EXPECT_EQ(reader.run.run(), 0);
    EXPECT_EQ(reader.run.output, "");
    ASSERT_NE(reader.anchor, 0u);

    ExpectPosition(reader, 40, 0, 0, 1);
    ExpectPosition(reader, 281, 240, 30, 22);
    ExpectPosition(reader, 331, 200, 200, 17);
    ExpectStartFollowsRingTop(reader, 40, 340);

    ExpectPosition(reader, 380, 0, 0, 17);
    ExpectPosition(reader, 391, 10, 10, 17);
    ExpectPosition(reader, 401, 20, 20, 17);
    ExpectPosition(reader, 410, 16, 16, 17);
    ExpectPosition(reader, 419, 10, 10, 17);
    ExpectStartFollowsRingTop(reader, 380, 425);

    ExpectPosition(reader, 465, 200, 200, 17);
    EXPECT_EQ(restoredScreen, menuScreen);
    ExpectPosition(reader, 505, 0, 0, 17);  // the same article again, from its top
    ExpectPosition(reader, 546, 200, 200, 17);
    ExpectStartFollowsRingTop(reader, 465, 470);
    ExpectStartFollowsRingTop(reader, 546, 550);
}

TEST(ReaderRun, EscWithEnterOnALinkEndsTheProgramWithoutOpeningTheArticle) {
    ScratchDirectory scratch;  // no archive: opening an article would beep
    IssueFixture issue(ContentsPageFixture(), MakeArchive({ArticleOfSize(560)}).offsets);
    ReaderRun reader(scratch.path(), " n");
    reader.hold("esc", 40, 41);
    reader.hold("enter", 40, 41);
    EXPECT_EQ(reader.run.run(), 0);
    EXPECT_EQ(reader.run.output, "");
    EXPECT_EQ(reader.seen.at(40).selectedLink, 1);
}

TEST(ReaderRun, AMissingArchiveBeepsThreeTimesAndGivesKeyboardMusicAndScreenBack) {
    ScratchDirectory scratch;
    for (const char* module : {"tamek2.002", "tamek2.003"}) {
        const std::filesystem::path built = std::filesystem::path(TAMEK2_DATA_DIR) / module;
        if (std::filesystem::exists(built)) std::filesystem::copy_file(built, scratch.path() / module);
    }
    IssueFixture issue(ContentsPageFixture(), MakeArchive({ArticleOfSize(560)}).offsets);
    ReaderRun reader(scratch.path(), "");  // music on
    reader.tap("enter", 40);
    pc::InterruptHandler timerVector = nullptr, keyboardVector = nullptr;
    uint8_t videoMode = 0;
    reader.run.afterRun = [&](pc::Machine& machine) {
        timerVector = machine.cpu.vector(8);
        keyboardVector = machine.cpu.vector(9);
        videoMode = machine.bios.videoMode();
    };
    EXPECT_EQ(reader.run.run(), 0);
    EXPECT_EQ(reader.run.output, "\a\a\a");
    EXPECT_EQ(videoMode, 0x03);
    const pc::Machine fresh(reader.run.config);
    EXPECT_EQ(timerVector, fresh.cpu.vector(8));
    EXPECT_EQ(keyboardVector, fresh.cpu.vector(9));
    EXPECT_LT(reader.seen.rbegin()->first, 80u);  // it ended at the load, not at a closing fade
}

}  // namespace
