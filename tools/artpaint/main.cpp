// Paints the artwork sources into assets/: the reader's title strip and logo, the intro's font and
// picture. It is run by hand after changing the painting code, never by the build:
//   cmake --build build --target artpaint && build/tools/artpaint assets
// The PNGs it writes are the sources the build converts; they can also be edited directly.
#include <cstdio>
#include <filesystem>

#include "artpaint/intro_font.h"
#include "artpaint/intro_picture.h"
#include "artpaint/reader_art.h"
#include "artwork/input_error.h"
#include "readerfont/font_text.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artpaint ASSETS_DIR\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    try {
        const readerfont::Font font = readerfont::ReadFontText(assets / "fonts" / "cp437-8x8.txt");
        artwork::WriteIndexedPng(assets / "art" / "window_header.png", artpaint::PaintWindowHeader(font));
        artwork::WriteIndexedPng(assets / "art" / "logo.png", artpaint::PaintLogo(font));
        artwork::WriteIndexedPng(assets / "intro" / "intro_font.png", artpaint::PaintIntroFont());
        artwork::WriteIndexedPng(assets / "intro" / "intro_picture.png", artpaint::PaintIntroPicture());
    } catch (const artwork::InputError& error) {
        std::fprintf(stderr, "artpaint: error: %s\n", error.what());
        return 1;
    }
    return 0;
}
