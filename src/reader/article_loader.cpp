// Loads one article from the archive into the article buffer, behind four blank lines.
#include <algorithm>

#include "display/text_renderer.h"
#include "input/keyboard.h"
#include "music/music_control.h"
#include "pc/platform.h"
#include "reader/article_viewer.h"
#include "reader/text_formats.h"
#include "shell/shell.h"
#include "shell/switches.h"

int16_t ArticleScrollLimit = 0;

namespace {

constexpr char kBell = 0x07;
constexpr uint8_t kBlank = 0x20;
// Scrolling down stops once the article's last line has come up to window rows 173..180.
constexpr int16_t kScrollLimitOffset = 150;

// The archive cannot be read: three beeps, keyboard and music given back, text mode, the end.
[[noreturn]] void FailArticleLoad() {
    for (int i = 0; i < 3; ++i) pc::DosWriteCharacter(kBell);
    RemoveKeyboardHandler();
    if (MusicEnabled) StopPlayback();
    pc::BiosSetVideoMode(pc::kVideoModeText);
    pc::DosTerminate(0);
}

void Require(bool success) {
    if (!success) FailArticleLoad();
}

// The article's size as read: 16 bits, and never more than the buffer holds behind its blank lines.
uint16_t ArticleBytes(uint32_t start, uint32_t end) {
    return std::min(static_cast<uint16_t>(end - start), kArticleRoom);
}

void SetScrollLimit(uint16_t bytes) {
    const auto lines =
        static_cast<int16_t>(static_cast<int16_t>(bytes) / static_cast<int16_t>(kTextLineBytes));
    ArticleScrollLimit = static_cast<int16_t>(lines * 8 - kScrollLimitOffset);
}

}  // namespace

void LoadArticle() {
    uint8_t* buffer = pc::DosBlock(ArticleBuffer);
    std::fill_n(buffer, 2 * kClearedArticleWords, kBlank);
    const uint16_t k = SelectedLink;
    // Only links 1..39 name an entry pair of the offset table.
    Require(k >= 1 && k < ArticleOffsets->size());
    uint16_t handle = 0;
    Require(pc::DosOpen(kArticleArchiveName, handle));
    Require(pc::DosSeek(handle, (*ArticleOffsets)[k - 1]));
    const uint16_t bytes = ArticleBytes((*ArticleOffsets)[k - 1], (*ArticleOffsets)[k]);
    SetScrollLimit(bytes);
    uint16_t bytesRead = 0;  // a short read leaves the rest of the cleared area blank
    Require(pc::DosRead(handle, buffer + kArticleStart, bytes, bytesRead));
    Require(pc::DosClose(handle));
}
