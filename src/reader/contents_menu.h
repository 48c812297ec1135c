#pragma once

// Returns when ESC is held, or Enter while the highlighted line carries a link (in SelectedLink).
void ContentsMenu();
