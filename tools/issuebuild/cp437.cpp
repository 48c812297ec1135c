/*
 * Maps between code page 437 codes and Unicode characters through one 256-entry table of sixteen
 * rows. UnicodeFromCp437 indexes the table by row and column. Cp437FromUnicode looks characters up
 * in a reverse map built once, on first use, from codes 1..255, so no character ever maps to code
 * 0.
 */
#include "cp437.h"

#include <array>
#include <map>
#include <string_view>

namespace issuebuild {
namespace {

using namespace std::string_view_literals;

// Sixteen codes a row; U+0000 stands for code 0, which has no character.
constexpr std::array<std::u32string_view, 16> kRows = {
    U"\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼"sv, U"►◄↕‼¶§▬↨↑↓→←∟↔▲▼"sv,  U" !\"#$%&'()*+,-./"sv, U"0123456789:;<=>?"sv,
    U"@ABCDEFGHIJKLMNO"sv,  U"PQRSTUVWXYZ[\\]^_"sv, U"`abcdefghijklmno"sv,  U"pqrstuvwxyz{|}~⌂"sv,
    U"ÇüéâäàåçêëèïîìÄÅ"sv,  U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"sv,  U"áíóúñÑªº¿⌐¬½¼¡«»"sv,  U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"sv,
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"sv,  U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"sv,  U"αßΓπΣσµτΦΘΩδ∞φε∩"sv,  U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0"sv,
};

constexpr uint8_t kFirstBoxOrBlock = 176;
constexpr uint8_t kLastBoxOrBlock = 223;

const std::map<char32_t, uint8_t>& CodesByCharacter() {
    // Starting at 1 keeps code 0 out of the map, so a blank maps only to code 32.
    static const std::map<char32_t, uint8_t> codes = [] {
        std::map<char32_t, uint8_t> table;
        for (unsigned code = 1; code < 256; ++code)
            table[UnicodeFromCp437(static_cast<uint8_t>(code))] = code;
        return table;
    }();
    return codes;
}

}  // namespace

std::optional<uint8_t> Cp437FromUnicode(char32_t c) {
    const auto found = CodesByCharacter().find(c);
    if (found == CodesByCharacter().end()) return std::nullopt;
    return found->second;
}

char32_t UnicodeFromCp437(uint8_t code) {
    // Code 0 reads as a blank, not as the U+0000 placeholder in row 0.
    if (code == 0) return U' ';
    // Row is code / 16 and column is code % 16: code 196 is row 12, column 4, which is ─.
    return kRows[code / 16][code % 16];
}

bool IsBoxOrBlock(uint8_t code) {
    return code >= kFirstBoxOrBlock && code <= kLastBoxOrBlock;
}

}  // namespace issuebuild
