/*
 * Converts between a single UTF-8 sequence and its code point in both directions. Characters are
 * looked up by code point and written back out as text.
 */
#include "app/characters/internal/code_points.h"

#include "text/utf8_sequence.h"

namespace modian {

std::optional<char32_t> SoleCodePoint(std::string_view utf8) {
  // The first sequence must be well-formed and exactly as long as the whole string, so a second
  // character or a stray trailing byte gives nullopt.
  if (!StartsWithWellFormedUtf8(utf8) || Utf8SequenceLength(utf8) != utf8.size()) {
    return std::nullopt;
  }
  const auto lead = static_cast<unsigned char>(utf8[0]);
  if (utf8.size() == 1) return lead;
  // 0x7F >> size keeps only the lead byte's payload bits. For three bytes the mask is 0x0F, so a
  // lead of 0xE6 gives 0x06.
  char32_t codePoint = lead & (0x7F >> utf8.size());
  for (const char continuation : utf8.substr(1)) {
    // Each continuation byte adds six bits: E6 98 A5 goes 0x06, then 0x198, then 0x6625.
    codePoint = codePoint << 6 | (static_cast<unsigned char>(continuation) & 0x3F);
  }
  return codePoint;
}

std::string Utf8Of(char32_t codePoint) {
  std::string utf8;
  if (codePoint < 0x80) {
    utf8 += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    utf8 += static_cast<char>(0xC0 | codePoint >> 6);
    utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    utf8 += static_cast<char>(0xE0 | codePoint >> 12);
    utf8 += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    // Every value from 0x10000 up takes the four-byte form.
    utf8 += static_cast<char>(0xF0 | codePoint >> 18);
    utf8 += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
    utf8 += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  return utf8;
}

}  // namespace modian
