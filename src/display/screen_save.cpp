// The menu screen is kept in the shell's save buffers, one per plane, while an article is shown.
#include "display/reader_mode.h"
#include "display/vga_helpers.h"
#include "pc/platform.h"
#include "shell/shell.h"

namespace vga = pc::vga;

void SaveScreen() {
    for (int p = 0; p < 4; ++p) {
        WriteIndexed(vga::kGraphicsIndexPort, vga::kReadMapSelect, static_cast<uint8_t>(p));
        uint8_t* saved = pc::DosBlock(SaveBuffers[p]);
        for (uint16_t offset = 0; offset < kSavedScreenBytes; ++offset) saved[offset] = pc::VideoRead(offset);
    }
    SetMapMask(vga::kAllPlanes);
}

void RestoreScreen() {
    for (int p = 0; p < 4; ++p) {
        SetMapMask(static_cast<uint8_t>(1 << p));
        CopyToVideo(pc::DosBlock(SaveBuffers[p]), 0, kSavedScreenBytes);
    }
}
