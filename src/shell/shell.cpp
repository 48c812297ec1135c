/*
 * Runs the program from start to exit: the command line is read first, the program's own DOS block
 * is shrunk, music starts if enabled, then the five screen and article blocks are taken before the
 * keyboard handler, the intro and the reader screen. The contents menu and article viewer then
 * alternate until the menu ends without a link or with ESC held. Every failure path prints a
 * "$"-terminated message and ends with return code 1. A normal run always ends in Shutdown with
 * code 0. ResetProgramState returns every global to its start value so the sequence can be run
 * again.
 */
#include "shell/shell.h"

#include "data/reader_palette.h"
#include "display/fade.h"
#include "display/reader_mode.h"
#include "display/text_renderer.h"
#include "display/vga_helpers.h"
#include "input/keyboard.h"
#include "intro/intro.h"
#include "music/music_control.h"
#include "music/player_state.h"
#include "pc/platform.h"
#include "reader/article_viewer.h"
#include "reader/contents_menu.h"
#include "reader/text_formats.h"
#include "shell/messages.h"
#include "shell/switches.h"

// Each entry is 0 until DosAllocate fills it, and FreeBuffers skips zero segments; a failed
// start-up can therefore free only what it obtained.
std::array<uint16_t, 4> SaveBuffers{};
uint16_t ArticleBuffer = 0;

namespace {

constexpr uint16_t kSplitScreenLine = 392;
constexpr uint16_t kReaderFadeInSteps = 32;
constexpr uint16_t kFadeEndColor = 255;  // colours 0..254; colour 255 stays black

// Never returns, so callers need no cleanup after calling it.
[[noreturn]] void Fail(const char* message) {
    pc::DosPrintString(message);
    pc::DosTerminate(kFailureReturnCode);
}

// Runs before AllocateBuffers, so a failed module load has no buffers to free. Playback has not
// started yet, so nothing needs stopping either.
void StartMusic() {
    InitCard();
    ResetSong();
    if (!LoadModule(kStartModuleName)) {
        if (const char* message = LoadErrorMessage(PlayerState.errorCode)) pc::DosPrintString(message);
        pc::DosTerminate(kFailureReturnCode);
    }
    StartPlayback();
}

void FreeBuffers() {
    for (const uint16_t segment : SaveBuffers) {
        if (segment && !pc::DosFree(segment)) return;
    }
    if (ArticleBuffer) pc::DosFree(ArticleBuffer);
}

// The five screen and article blocks. Where one cannot be had, what start-up has set up is undone
// and the program ends with the out-of-memory message, rather than run on without its buffers.
void AllocateBuffers() {
    // The && chain stops at the first failed allocation. Segments it never reaches keep their 0
    // from start or reset, so FreeBuffers passes over them.
    bool obtained = true;
    for (uint16_t& segment : SaveBuffers)
        obtained = obtained && pc::DosAllocate(kSaveBufferParagraphs, segment);
    obtained = obtained && pc::DosAllocate(kArticleBufferParagraphs, ArticleBuffer);
    if (obtained) return;
    FreeBuffers();
    // Music was started before the buffers were requested, so it has to be stopped before the
    // program ends.
    if (MusicEnabled) StopPlayback();
    Fail(kNotEnoughMemoryMessage);
}

void BuildReaderScreen() {
    // Blacked before and after the mode set, because setting the mode can load a default palette;
    // the screen is then built unseen and appears only through the fade-in.
    BlackPalette();
    SetReaderMode();
    BlackPalette();
    PrepareFont();
    SetLineCompare(kSplitScreenLine);
    ClearVideoMemory();
    ShowReaderFrame();
    SelectTextBlock(ContentsPage);
    FillWindow();
}

// The whole reader screen between black and the reader palette.
void SetWholeScreenFade(uint16_t fromFlat, uint16_t steps) {
    SetUpFade(ReaderPalette.data(), kFadeEndColor, steps, fromFlat, kBlack);
}

void FadeInReaderScreen() {
    SetWholeScreenFade(1, kReaderFadeInSteps);
    RunFade();
}

void RunMainLoop() {
    for (;;) {
        // Each pass redraws the frame and then hands control to the menu. The menu returns on ESC,
        // or on Enter over a line that carries a link.
        ShowReaderFrame();
        ContentsMenu();
        if (SelectedLink == 0 || Held(kKeyEsc)) return;
        FadeToColor();
        // The contents screen is saved while faded out, because the viewer draws over it. It is
        // restored only after the second fade, so the swap is never visible.
        SaveScreen();
        ArticleViewer();
        FadeToColor();
        ShowReaderFrame();
        RestoreScreen();
        FadeFromColor();
    }
}

// The picture and the music fade out together, one step per frame.
void ClosingFade() {
    // The fade has as many steps as the current master volume. For example, a volume of 40 gives
    // 40 frames, each lowering the volume by one and advancing the palette one step; a volume of 0
    // skips the loop. The upload after the loop shows the last step.
    const uint16_t steps = LoadMasterVolume();
    SetWholeScreenFade(0, steps);
    for (uint16_t volume = steps; volume >= 1; --volume) {
        WaitRetrace();
        StoreMasterVolume(volume);
        UploadPalette();
        StepFade();
    }
    UploadPalette();
}

[[noreturn]] void Shutdown() {
    ClosingFade();
    // The keyboard handler is removed and text mode is restored before the buffers are freed and
    // DOS takes back control.
    RemoveKeyboardHandler();
    if (MusicEnabled) StopPlayback();
    pc::BiosSetVideoMode(pc::kVideoModeText);
    FreeBuffers();
    pc::DosTerminate(0);
}

}  // namespace

void ResetProgramState() {
    ResetSwitches();
    ResetKeyboardState();
    ResetFadeEngine();
    ResetReaderMode();
    ResetTextRenderer();
    ResetArticleViewer();
    ResetIntro();
    ResetPlayerState();
    SaveBuffers.fill(0);
    ArticleBuffer = 0;
}

void ProgramMain() {
    ParseSwitches();
    // Keeps only kProgramParagraphs of the program's block, so that DOS has memory left for the
    // later allocations; if the resize fails, the internal-error message is shown.
    if (!pc::DosResizeBlock(pc::DosProgramSegment(), kProgramParagraphs)) Fail(kInternalErrorMessage);
    if (MusicEnabled) StartMusic();
    AllocateBuffers();
    InstallKeyboardHandler();
    PlayIntro();
    BuildReaderScreen();
    FadeInReaderScreen();
    RunMainLoop();
    Shutdown();
}
