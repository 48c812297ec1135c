// Fixtures for the reader's tests: a font and text blocks whose every pixel row can be told apart,
// a contents page laid out like the stored one, a scratch data directory with an archive, the reader
// screen set up on a machine of the test's own, and frames scripted with held keys.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "pc/vga/vga_scanout.h"
#include "support/machine_test.h"
#include "support/temp_folder.h"

namespace reader_fixtures {

constexpr int kScreenWidth = 360;
using PixelRow = std::array<uint8_t, kScreenWidth>;
using Block = std::vector<uint8_t>;

// Pixel x of row j of glyph g is 40 + (64 g + 8 j + x) mod 200: rows and glyphs differ.
std::array<uint8_t, 16384> PatternFont();
// Text lines whose characters differ from line to line; link byte as given, reserved byte 0.
Block PatternLines(size_t lines, uint8_t link = 0);
// A contents page of 3822 readable bytes: filler lines 0..4 and 77..89 (every byte 20h), the title
// lines, headings and blank lines with link 0, links 1..39 on their lines, the closing line 76.
Block ContentsPageFixture();
uint8_t ContentsLinkOfLine(int line);

// Text row y of `block` as the screen shows it with the current ReaderFont, side strip included.
PixelRow ExpectedTextRow(const Block& block, uint16_t y, bool highlighted);
// Row `row` of a planar picture in ReaderGraphics.
PixelRow PictureRow(size_t pictureOffset, size_t planeBytes, int row);
PixelRow ScreenRow(const pc::DisplayImage& image, int scanline);
// The picture the VGA shows now, with the start address in its registers.
pc::DisplayImage ShownFrame(const pc::Machine& machine);

// The 90 bytes of each plane at a video offset.
using PlaneRows = std::array<std::array<uint8_t, 90>, 4>;
PlaneRows VideoRow(const pc::Machine& machine, uint16_t offset);
uint16_t RingRowOffset(int ringRow);
// Every byte of all four planes := value.
void FillVideo(uint8_t value);

// A data directory of its own, removed at the end.
using ScratchDirectory = testing_support::TempFolder;

// Articles back to back, and the offset table that locates them (unused entries repeat the end).
struct Archive {
    Block bytes;
    std::array<uint32_t, 40> offsets{};
};
Archive MakeArchive(const std::vector<Block>& articles);
// An article of `size` bytes: whole pattern lines and a part line.
Block ArticleOfSize(size_t size);

// Points the reader at a fixture contents page and offset table until the end of the scope.
class IssueFixture {
  public:
    IssueFixture(const Block& contentsPage, const std::array<uint32_t, 40>& offsets);
    ~IssueFixture();
    IssueFixture(const IssueFixture&) = delete;
    IssueFixture& operator=(const IssueFixture&) = delete;

  private:
    Block contentsPage_;
    std::array<uint32_t, 40> offsets_;
};

// Held keys by frame, frames counted from the script's start; a look at the program every frame.
class FrameScript : public pc::RetraceListener {
  public:
    FrameScript(pc::Machine& machine, uint64_t frameLimit);
    ~FrameScript() override;
    void hold(uint8_t key, uint64_t from, uint64_t until);  // held in frames [from, until)
    std::function<void(uint64_t frame)> onFrame;            // before the frame's keys are set
    uint64_t frame() const { return frame_; }
    void onRetrace(uint64_t retrace) override;

  private:
    pc::Machine& machine_;
    uint64_t firstRetrace_;
    uint64_t frameLimit_;
    uint64_t frame_ = 0;
    std::map<uint8_t, std::vector<std::pair<uint64_t, uint64_t>>> holds_;
};

struct ScratchHolder {
    ScratchDirectory scratch;
};

// A machine showing the reader frame as the shell builds it (window not yet filled), with the
// pattern font, the shell's buffers allocated, the program's globals at their start values and a
// scratch directory as the data directory.
class ReaderTest : protected ScratchHolder, public testing_support::MachineTest {
  protected:
    ReaderTest();
    void SetUp() override;
};

}  // namespace reader_fixtures
