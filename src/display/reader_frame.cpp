// The pictures of the reader screen: the logo below the split and the title strip at the top of the
// scroll window.
#include "data/reader_graphics.h"
#include "display/reader_mode.h"
#include "display/vga_helpers.h"

namespace {

constexpr uint16_t kLogoShownBytes = 45 * kRowBytes;  // rows 0..44; row 45 is blank
// All but the last two bytes of the last row.
constexpr uint16_t kWindowHeaderCopiedBytes = (kStripRows - 1) * kRowBytes + 88;

}  // namespace

void ShowReaderFrame() {
    WaitRetrace();
    DrawLogo();
    DrawWindowHeader();
    SetWindowStart();
}

void DrawLogo() {
    for (int p = 0; p < 4; ++p) {
        SetMapMask(static_cast<uint8_t>(1 << p));
        CopyToVideo(ReaderGraphics.data() + kLogoOffset + kLogoPlaneBytes * p, 0, kLogoShownBytes);
    }
}

// The ring row of the header's row 24 keeps its own last two bytes: the side strip's, once text has
// been drawn there. Only the first copy is written.
void DrawWindowHeader() {
    for (int p = 0; p < 4; ++p) {
        SetMapMask(static_cast<uint8_t>(1 << p));
        CopyToVideo(ReaderGraphics.data() + kWindowHeaderOffset + kWindowHeaderPlaneBytes * p,
                    WindowRowOffset(0), kWindowHeaderCopiedBytes);
    }
}
