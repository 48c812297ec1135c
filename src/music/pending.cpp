// Placeholder: the player is still to be built. Until then the music stays silent.
#include "music/music_control.h"

void InitCard() {}
void ResetSong() {}
bool LoadModule(const char*) { return true; }
void StartPlayback() {}
void StopPlayback() {}
void FreeModule() {}
void SwitchModule(const char*) {}
