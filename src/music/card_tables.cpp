/*
 * Fills the period-to-frequency table at start-up and holds the fixed volume curve. FrequencyTable
 * stays zero until BuildFrequencyTable runs, and ClearFrequencyTable returns it to zero.
 */
#include "music/card_tables.h"

std::array<uint16_t, kHighestFrequencyPeriod + 1> FrequencyTable{};

const std::array<uint16_t, 64> VolumeTable{
    0x4E20, 0x98D0, 0xA1A0, 0xA6A0, 0xABA0, 0xB010, 0xB280, 0xB4A0, 0xB700, 0xB930, 0xBB50, 0xBD90, 0xBFB0,
    0xC0D0, 0xC1E0, 0xC300, 0xC3F0, 0xC500, 0xC610, 0xC6F0, 0xC7E0, 0xC8E0, 0xC9E0, 0xCAF0, 0xCBC0, 0xCCE0,
    0xCDC0, 0xCEB0, 0xCFA0, 0xD040, 0xD0C0, 0xD150, 0xD1A0, 0xD230, 0xD2C0, 0xD320, 0xD380, 0xD410, 0xD480,
    0xD4E0, 0xD550, 0xD5C0, 0xD630, 0xD6A0, 0xD720, 0xD790, 0xD810, 0xD890, 0xD900, 0xD990, 0xD9D0, 0xDA50,
    0xDAD0, 0xDB20, 0xDBB0, 0xDBF0, 0xDC80, 0xDCD0, 0xDD60, 0xDDB0, 0xDE40, 0xDE90, 0xDF30, 0xDF80};

namespace {

constexpr uint32_t kAmigaClock = 3579364;
constexpr uint32_t kFrequencyDivisor = 3030;

}  // namespace

// The sample rate of a period, 3579364 / p, as a card frequency value, rounded half up.
void BuildFrequencyTable() {
    for (uint32_t period = kLowestFrequencyPeriod; period <= kHighestFrequencyPeriod; ++period) {
        // Period 428 gives 3579364 / 428 = 8363, then 836300 / 3030 = 276 remainder 20, which is
        // under 1515, so the entry is 276. At period 108 the rate is 33142, which still fits 16
        // bits, and times 100 it fits 32 bits.
        const auto rate = static_cast<uint16_t>(kAmigaClock / period);
        const uint32_t scaled = rate * 100u;
        const uint32_t roundUp = scaled % kFrequencyDivisor >= kFrequencyDivisor / 2 ? 1 : 0;
        FrequencyTable[period] = static_cast<uint16_t>(scaled / kFrequencyDivisor + roundUp);
    }
}

void ClearFrequencyTable() {
    FrequencyTable.fill(0);
}
