#pragma once
#include <cstdint>

extern int16_t ArticleScrollLimit;

// Shows article SelectedLink until ESC or Enter; the menu's scroll position is put back on return.
void ArticleViewer();
void ResetArticleViewer();
