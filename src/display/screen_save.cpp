// The menu screen is kept in the shell's save buffers, one per plane, while an article is shown.
#include "display/reader_mode.h"
#include "display/vga_helpers.h"
#include "pc/platform.h"
#include "shell/shell.h"

namespace {

constexpr uint8_t kReadMapSelect = 0x04;

}  // namespace

void SaveScreen() {
    for (int p = 0; p < 4; ++p) {
        pc::outw(kGraphicsIndex, IndexedValue(kReadMapSelect, static_cast<uint8_t>(p)));
        uint8_t* saved = pc::DosBlock(SaveBuffers[p]);
        for (uint16_t offset = 0; offset < kSavedScreenBytes; ++offset) saved[offset] = pc::VideoRead(offset);
    }
    SetMapMask(kAllPlanes);
}

void RestoreScreen() {
    for (int p = 0; p < 4; ++p) {
        SetMapMask(static_cast<uint8_t>(1 << p));
        CopyToVideo(pc::DosBlock(SaveBuffers[p]), 0, kSavedScreenBytes);
    }
}
