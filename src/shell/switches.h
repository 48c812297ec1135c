// The command line: single-character switches anywhere in the command tail.
#pragma once
#include <array>
#include <cstdint>

extern std::array<uint8_t, 256> SwitchTable;
extern uint16_t MusicEnabled;  // 1 = music is played
extern uint16_t GusPort;       // the UltraSound's base port

void ParseSwitches();
void ResetSwitches();
