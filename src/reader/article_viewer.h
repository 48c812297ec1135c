// The article viewer: article SelectedLink, loaded from the archive, scrolled with the grey arrows.
#pragma once
#include <cstdint>

extern int16_t ArticleScrollLimit;  // a downward step is taken only while TextPos is at most this
extern uint16_t MenuTextPos;        // the menu's position, kept aside while an article is shown
extern uint16_t MenuRingTop;

// Shows article SelectedLink until ESC or Enter; the menu's scroll position is put back on return.
void ArticleViewer();
// Loads article SelectedLink into the article buffer and sets ArticleScrollLimit. Returns only on
// success; when the archive cannot be read the program ends with three beeps.
void LoadArticle();
// One pixel row of scrolling.
void ArticleStepDown();
void ArticleStepUp();
void ResetArticleViewer();
