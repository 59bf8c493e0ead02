/*
 * Implements the single-byte helpers; all but the comparison first cut their input at its first
 * zero byte.
 */
#include "text/ascii.h"

#include <algorithm>

#include "text/cut.h"
#include "text/internal/double_byte.h"

namespace modian {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return FoldAsciiCase(x) == FoldAsciiCase(y);
  });
}

AnsiText AsciiUpper(std::string_view text) {
  AnsiText result(UpToZero(text));
  std::size_t at = 0;
  while (true) {
    // A length of 0 ends the walk; anything longer than 1 is stepped over untouched.
    const auto length = CharLengthAt(result, at);
    if (length == 0) break;
    if (length == 1) result[at] = FoldAsciiCase(result[at]);
    at += length;
  }
  return result;
}

int FirstByteCode(std::string_view text) {
  const auto bytes = UpToZero(text);
  if (bytes.empty()) return 0;
  return static_cast<signed char>(bytes.front());
}

AnsiText ByteToChar(int code) {
  // Only the low byte counts: 321 (0x141) gives "A".
  const auto low = static_cast<unsigned char>(code & 0xFF);
  if (low == 0) return {};
  return AnsiText(1, static_cast<char>(low));
}

AnsiText HexDigits(std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  char buffer[8];
  int used = 0;
  do {
    // Digits fill the buffer from its end: 300 (0x12C) writes C, 2, 1 and returns the last 3
    // bytes; the unsigned copy makes negatives stop after eight.
    buffer[7 - used++] = kUpperHexDigits[bits & 0xF];
    bits >>= 4;
  } while (bits != 0);
  return AnsiText(buffer + 8 - used, static_cast<std::size_t>(used));
}

AnsiText SpaceText(int n) {
  if (n < 1) return {};
  return AnsiText(static_cast<std::size_t>(n), ' ');
}

}  // namespace modian
