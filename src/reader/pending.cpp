// Placeholder: the reader screen, the contents menu and the article viewer are still to be built.
// Until then the reader stage shows an empty screen in mode 13h and ESC leaves it.
#include "display/reader_mode.h"
#include "display/text_renderer.h"
#include "display/vga_helpers.h"
#include "input/keyboard.h"
#include "pc/platform.h"
#include "reader/article_viewer.h"
#include "reader/contents_menu.h"
#include "reader/text_formats.h"

uint16_t RingTop = 0;
uint16_t TextPos = 0;
uint16_t SelectedLink = 0;
int16_t ArticleScrollLimit = 0;

void SetReaderMode() { pc::BiosSetVideoMode(0x13); }
void ShowReaderFrame() { WaitRetrace(); }
void DrawLogo() {}
void DrawWindowHeader() {}
void SetWindowStart() {}
void SaveScreen() {}
void RestoreScreen() {}
void ResetReaderMode() { RingTop = TextPos = 0; }
void SelectTextBlock(const uint8_t*) {}
void DrawTextRow(uint16_t, uint16_t) {}
void DrawHighlightedTextRow(uint16_t, uint16_t) {}
void FillWindow() {}
void PrepareFont() {}
void ResetTextRenderer() { SelectedLink = 0; }
void ResetArticleViewer() { ArticleScrollLimit = 0; }
void ArticleViewer() {}

void ContentsMenu() {
    do {
        WaitRetrace();
    } while (KeyStateTable[kKeyEsc] != 1);
}
