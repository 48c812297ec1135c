/*
 * Decodes UTF-8 strictly and encodes single characters. DecodeUtf8 reads each lead byte for the
 * sequence length and its payload bits, then folds in six bits from each continuation byte. It
 * rejects truncated sequences, bad continuation bytes, overlong forms, surrogates and values above
 * U+10FFFF, and returns nothing for the whole text on the first such error.
 */
#include "utf8.h"

#include <cstdint>

namespace issuebuild {
namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

// Length of the sequence a lead byte opens, and the smallest character that needs it.
struct Lead {
    size_t length;
    // The payload bits the lead byte contributes.
    char32_t bits;
    char32_t smallest;
};

std::optional<Lead> ReadLead(uint8_t byte) {
    if (byte < 0x80) return Lead{1, byte, 0};
    if ((byte & 0xE0) == 0xC0) return Lead{2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0) return Lead{3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0) return Lead{4, byte & 0x07u, 0x10000};
    return std::nullopt;
}

bool IsValidCharacter(char32_t c, char32_t smallest) {
    return c >= smallest && c <= kLastCharacter && (c < kFirstSurrogate || c > kLastSurrogate);
}

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        const std::optional<Lead> lead = ReadLead(static_cast<uint8_t>(text[i]));
        // Rejecting a sequence that runs past the end keeps the inner loop within the text.
        if (!lead || i + lead->length > text.size()) return std::nullopt;
        char32_t c = lead->bits;
        for (size_t k = 1; k < lead->length; ++k) {
            const auto byte = static_cast<uint8_t>(text[i + k]);
            if ((byte & 0xC0) != 0x80) return std::nullopt;
            // For é, encoded C3 A9: bits 0x03, then (0x03 << 6) | 0x29 = 0xE9.
            c = (c << 6) | (byte & 0x3Fu);
        }
        // An overlong form fails here: C0 80 decodes to 0, below the smallest value 0x80.
        if (!IsValidCharacter(c, lead->smallest)) return std::nullopt;
        characters.push_back(c);
        i += lead->length;
    }
    return characters;
}

// The byte count follows from the value: ─ (U+2500) is below 0x10000 and becomes E2 94 80.
std::string EncodeUtf8(char32_t c) {
    std::string bytes;
    if (c < 0x80) {
        bytes += static_cast<char>(c);
    } else if (c < 0x800) {
        bytes += static_cast<char>(0xC0 | (c >> 6));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes += static_cast<char>(0xE0 | (c >> 12));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (c >> 18));
        bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
    return bytes;
}

}  // namespace issuebuild
