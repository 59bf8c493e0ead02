// Between one UTF-8 character and its code point.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace modian {

// The code point `utf8` spells; nullopt unless `utf8` is exactly one
// well-formed UTF-8 sequence (so nullopt for empty text).
std::optional<char32_t> SoleCodePoint(std::string_view utf8);

// `codePoint`, at most U+10FFFF, in UTF-8.
std::string Utf8Of(char32_t codePoint);

}  // namespace modian
