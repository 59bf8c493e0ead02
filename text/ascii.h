// Single-byte conversions: case, byte codes, hexadecimal digits, runs of
// spaces.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/types.h"

namespace modian {

// The hexadecimal digits in upper case, each at its value: [10] is 'A'.
inline constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";

// `byte` with a-z turned into A-Z; every other byte as it is.
[[nodiscard]] constexpr char FoldAsciiCase(char byte) {
  return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A')
                                    : byte;
}

// Whether `a` and `b` are the same bytes once each letter a-z is taken as its
// A-Z; zero bytes and bytes past 0x7F compare as they are.
[[nodiscard]] bool EqualsIgnoringAsciiCase(std::string_view a,
                                           std::string_view b);

// A copy with a-z turned into A-Z; second bytes of double-byte characters and
// every other byte stay as they are.
[[nodiscard]] AnsiText AsciiUpper(std::string_view text);

// The first byte read as a signed 8-bit number (-128 to 127); 0 for the empty
// text. A text beginning with the byte B0 gives -80.
[[nodiscard]] int FirstByteCode(std::string_view text);

// A one-byte text holding the low 8 bits of `code`; the empty text when they
// are all zero (0, 256).
[[nodiscard]] AnsiText ByteToChar(int code);

// Upper-case hexadecimal digits without leading zeros or prefix: 0 gives "0",
// 255 gives "FF", a negative number the eight digits of its two's complement.
[[nodiscard]] AnsiText HexDigits(std::int32_t value);

// A text of `n` spaces (0x20); n < 1 gives the empty text.
[[nodiscard]] AnsiText SpaceText(int n);

}  // namespace modian
