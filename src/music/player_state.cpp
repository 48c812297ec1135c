/*
 * Holds the two player records; the reset also clears the frequency table.
 */
#include "music/player_state.h"

#include "music/card_tables.h"

PlayerRecord PlayerState;
SampleTableRecord SampleTable;

void ResetPlayerState() {
    PlayerState = PlayerRecord{};
    SampleTable = SampleTableRecord{};
    ClearFrequencyTable();
}
