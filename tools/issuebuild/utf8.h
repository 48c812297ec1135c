// UTF-8, the encoding of the source files.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace issuebuild {

// The characters of text, or nothing when it is not well-formed UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

std::string EncodeUtf8(char32_t c);

}  // namespace issuebuild
