/*
 * Builds the fixtures shared by the reader tests: a deterministic font and text blocks, a contents
 * page with links on known lines, an archive with its offset table, and helpers that predict or
 * capture screen rows. IssueFixture redirects the ContentsPage and ArticleOffsets globals to its
 * own copies while it lives. FrameScript numbers frames from its construction and updates
 * KeyStateTable at each retrace. ReaderTest prepares DOS memory, the video mode and the font.
 */
#include "reader/reader_fixtures.h"

#include <stdexcept>
#include <string>

#include "data/reader_graphics.h"
#include "display/reader_mode.h"
#include "display/text_renderer.h"
#include "display/vga_helpers.h"
#include "input/keyboard.h"
#include "pc/platform.h"
#include "reader/text_formats.h"
#include "shell/shell.h"

namespace reader_fixtures {
namespace {

// A text line holds the link byte at 0, then byte 1, then 40 character codes at bytes 2 to 41.
constexpr size_t kLineBytes = 42;
constexpr size_t kContentsReadableBytes = 3822;

struct LinkRun {
    int firstLine;
    int firstLink;
    int count;
};
// Where the entries stand on the contents page: lines and their links.
constexpr std::array<LinkRun, 9> kEntries = {{{13, 1, 1},
                                              {17, 2, 7},
                                              {27, 9, 4},
                                              {34, 13, 11},
                                              {48, 24, 4},
                                              {55, 28, 7},
                                              {65, 35, 2},
                                              {70, 37, 2},
                                              {75, 39, 1}}};

bool IsFillerLine(int line) {
    return line <= 4 || line >= 77;
}

}  // namespace

std::array<uint8_t, 16384> PatternFont() {
    std::array<uint8_t, 16384> font{};
    // Each glyph takes 64 bytes, one per pixel of an 8 × 8 cell; the values 40 to 239 are never 0,
    // and 239 + 4 for the highlight still fits in a byte.
    for (size_t i = 0; i < font.size(); ++i) font[i] = static_cast<uint8_t>(40 + i % 200);
    return font;
}

Block PatternLines(size_t lines, uint8_t link) {
    Block block(lines * kLineBytes);
    for (size_t line = 0; line < lines; ++line) {
        uint8_t* text = &block[line * kLineBytes];
        text[0] = link;
        for (size_t c = 0; c < 40; ++c) text[2 + c] = static_cast<uint8_t>(line * 7 + c * 3 + 1);
    }
    return block;
}

uint8_t ContentsLinkOfLine(int line) {
    if (IsFillerLine(line)) return 0x20;
    for (const LinkRun& run : kEntries) {
        if (line >= run.firstLine && line < run.firstLine + run.count) {
            return static_cast<uint8_t>(run.firstLink + line - run.firstLine);
        }
    }
    return 0;
}

Block ContentsPageFixture() {
    Block page = PatternLines(90);
    for (int line = 0; line < 90; ++line) {
        uint8_t* text = &page[line * kLineBytes];
        if (IsFillerLine(line)) {
            std::fill_n(text, kLineBytes, 0x20);
        } else {
            text[0] = ContentsLinkOfLine(line);
        }
    }
    // 90 lines are 3780 bytes, so padding to 3822 adds a 91st line of spaces.
    page.resize(kContentsReadableBytes, 0x20);
    return page;
}

PixelRow ExpectedTextRow(const Block& block, uint16_t y, bool highlighted) {
    PixelRow row{};
    // y is a pixel row of the text: y / 8 picks the line and y % 8 the row within each glyph, and
    // the cast wraps the offset at 65536.
    const size_t line = static_cast<uint16_t>(y / 8 * kLineBytes);
    for (int x = 0; x < 320; ++x) {
        const uint8_t code = block.at(line + 2 + x / 8);
        row[x] = static_cast<uint8_t>(ReaderFont[code * 64 + y % 8 * 8 + x % 8] + (highlighted ? 4 : 0));
    }
    const PixelRow strip = PictureRow(kWindowHeaderOffset, kWindowHeaderPlaneBytes, 24);
    std::copy(strip.begin() + 320, strip.end(), row.begin() + 320);
    return row;
}

PixelRow PictureRow(size_t pictureOffset, size_t planeBytes, int row) {
    PixelRow pixels{};
    for (int x = 0; x < kScreenWidth; ++x) {
        // Pictures are stored plane by plane: pixel x lies in plane x % 4 at byte 90 × row + x /
        // 4, with the planes planeBytes apart.
        pixels[x] = ReaderGraphics[pictureOffset + planeBytes * (x % 4) + 90 * row + x / 4];
    }
    return pixels;
}

PixelRow ScreenRow(const pc::DisplayImage& image, int scanline) {
    PixelRow pixels{};
    std::copy_n(image.pixels.begin() + scanline * image.width, kScreenWidth, pixels.begin());
    return pixels;
}

pc::DisplayImage ShownFrame(const pc::Machine& machine) {
    pc::DisplayImage image;
    pc::ComposeFrame(machine.vga, machine.vga.registers().startAddress(), image);
    return image;
}

PlaneRows VideoRow(const pc::Machine& machine, uint16_t offset) {
    PlaneRows rows{};
    for (int p = 0; p < 4; ++p) {
        for (int i = 0; i < 90; ++i) rows[p][i] = machine.vga.plane(p, static_cast<uint16_t>(offset + i));
    }
    return rows;
}

uint16_t RingRowOffset(int ringRow) {
    return static_cast<uint16_t>(5760 + 90 * ringRow);
}

void FillVideo(uint8_t value) {
    SetMapMask(0x0F);
    // A 32-bit counter is used because a 16-bit one could never pass FFFFh and the loop would not
    // end.
    for (uint32_t offset = 0; offset < 0x10000; ++offset)
        pc::VideoWrite(static_cast<uint16_t>(offset), value);
}

Archive MakeArchive(const std::vector<Block>& articles) {
    Archive archive;
    // offsets[k + 1] ends article k, and links past the given articles get empty spans at the
    // archive's end.
    for (size_t k = 0; k < archive.offsets.size() - 1; ++k) {
        if (k < articles.size())
            archive.bytes.insert(archive.bytes.end(), articles[k].begin(), articles[k].end());
        archive.offsets[k + 1] = static_cast<uint32_t>(archive.bytes.size());
    }
    return archive;
}

Block ArticleOfSize(size_t size) {
    // size / 42 + 1 lines always cover size bytes; for example, 2448 needs 59 lines, 2478 bytes,
    // which are cut back to 2448.
    Block article = PatternLines(size / kLineBytes + 1);
    article.resize(size);
    return article;
}

IssueFixture::IssueFixture(const Block& contentsPage, const std::array<uint32_t, 40>& offsets)
    : contentsPage_(contentsPage), offsets_(offsets) {
    // The globals point into this object's copies, so it must outlive any code that reads them.
    ContentsPage = contentsPage_.data();
    ArticleOffsets = &offsets_;
}

IssueFixture::~IssueFixture() {
    ContentsPage = ContentsPageData.data();
    ArticleOffsets = &ArticleOffsetTable;
}

FrameScript::FrameScript(pc::Machine& machine, uint64_t frameLimit)
    : machine_(machine), firstRetrace_(machine.retraces()), frameLimit_(frameLimit) {
    machine_.setRetraceListener(this);
}

FrameScript::~FrameScript() {
    machine_.setRetraceListener(nullptr);
}

void FrameScript::hold(uint8_t key, uint64_t from, uint64_t until) {
    holds_[key].push_back({from, until});
}

void FrameScript::onRetrace(uint64_t retrace) {
    frame_ = retrace - firstRetrace_;
    // Throwing stops a program that never returns, instead of letting the test hang.
    if (frame_ > frameLimit_) throw std::runtime_error("the program ran past the end of the frame script");
    // The callback sees the key state from before this frame's keys are applied.
    if (onFrame) onFrame(frame_);
    for (const auto& [key, spans] : holds_) {
        // Each key with holds is cleared and then set again only if the frame falls in one of its
        // [from, until) spans; keys never held are left alone.
        KeyStateTable[key] = 0;
        for (const auto& [from, until] : spans) {
            if (frame_ >= from && frame_ < until) KeyStateTable[key] = 1;
        }
    }
}

ReaderTest::ReaderTest()
    : MachineTest([this] {
          pc::MachineConfig config = testing_support::QuietConfig();
          config.dataDirectory = scratch.path();
          return config;
      }()) {}

void ReaderTest::SetUp() {
    ResetProgramState();
    // Shrinks the program's memory block first so that the allocations that follow, the save
    // buffers and then the article buffer, can be placed.
    ASSERT_TRUE(pc::DosResizeBlock(pc::DosProgramSegment(), 8000));
    for (uint16_t& segment : SaveBuffers) ASSERT_TRUE(pc::DosAllocate(kSaveBufferParagraphs, segment));
    ASSERT_TRUE(pc::DosAllocate(kArticleBufferParagraphs, ArticleBuffer));
    SetReaderMode();
    SetLineCompare(392);
    ClearVideoMemory();
    ReaderFont = PatternFont();
    ShowReaderFrame();
}

}  // namespace reader_fixtures
