// The reader's per-frame drawing: one text row, and one scroll step of the contents menu (three
// rows, the title strip and the start address).
#include <benchmark/benchmark.h>

#include "display/reader_mode.h"
#include "display/text_renderer.h"
#include "pc/machine.h"
#include "reader/contents_menu.h"
#include "reader/text_formats.h"
#include "shell/shell.h"

namespace {

class ReaderScreen {
  public:
    ReaderScreen() : machine_(pc::MachineConfig{}), current_(machine_) {
        machine_.dos.setEcho(false);
        ResetProgramState();
        SetReaderMode();
        PrepareFont();
        SelectTextBlock(ContentsPage);
        FillWindow();
        DrawHighlightBar();
    }

  private:
    pc::Machine machine_;
    pc::CurrentMachine current_;
};

void BM_DrawTextRow(benchmark::State& state) {
    ReaderScreen screen;
    uint16_t y = 0;
    for (auto _ : state) {
        DrawTextRow(y, static_cast<uint16_t>(24 + y % 186));
        y = static_cast<uint16_t>((y + 1) % 720);
    }
}
BENCHMARK(BM_DrawTextRow);

void BM_MenuScrollStep(benchmark::State& state) {
    ReaderScreen screen;
    for (auto _ : state) {
        if (TextPos == 504) TextPos = RingTop = 0;  // stay within the page
        MenuStepDown();
        SetWindowStart();
    }
}
BENCHMARK(BM_MenuScrollStep);

}  // namespace
