// Placeholder: the credits intro is still to be built.
#include "intro/intro.h"

void PlayIntro() {}
void ResetIntro() {}
