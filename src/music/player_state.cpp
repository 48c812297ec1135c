#include "music/player_state.h"

PlayerRecord PlayerState;
SampleTableRecord SampleTable;

void ResetPlayerState() {
    PlayerState = PlayerRecord{};
    SampleTable = SampleTableRecord{};
}
