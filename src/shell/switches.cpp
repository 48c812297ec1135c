/*
 * Turns the command tail into per-character flags, then derives the music switch and the
 * UltraSound port from them.
 */
#include "shell/switches.h"

#include "pc/platform.h"

std::array<uint8_t, 256> SwitchTable{};
uint16_t MusicEnabled = 1;
uint16_t GusPort = 0x220;

void ResetSwitches() {
    SwitchTable.fill(0);
    MusicEnabled = 1;
    GusPort = 0x220;
}

void ParseSwitches() {
    const uint8_t* tail = pc::DosCommandTail();
    const uint8_t length = tail[0];
    if (length == 0) return;
    // Byte 0 of the tail is its length; every byte after it, blanks included, sets its own flag.
    for (int i = 1; i <= length; ++i) SwitchTable[tail[i]] = 1;

    if (SwitchTable['n']) MusicEnabled = 0;
    if (SwitchTable['N']) MusicEnabled = 0;
    // Each digit present overwrites the port, so the highest one decides.
    for (int digit = 0; digit <= 6; ++digit) {
        // For example, a '3' gives 0x200 + 0x30 = 0x230.
        if (SwitchTable['0' + digit]) GusPort = static_cast<uint16_t>(0x200 + 0x10 * digit);
    }
}
