#pragma once

// The credits intro; returns with the palette black.
void PlayIntro();
void ResetIntro();
