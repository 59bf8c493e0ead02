/*
 * Removes spaces from GBK texts by walking them character by character with CharLengthAt. Because
 * of this, an A1 byte that is the second byte of another character is never taken as half of a
 * full-width space.
 */
#include "text/spaces.h"

#include "text/cut.h"
#include "text/internal/double_byte.h"

namespace modian {
namespace {

constexpr char kFullWidthSpaceByte = '\xA1';

// The length of the space that starts at `at` (1 or 2), or 0 for any other
// character.
std::size_t SpaceLengthAt(std::string_view text, std::size_t at,
                          std::size_t charLength) {
  // The character length decides which space can stand here: 0x20 only as a one-byte character,
  // and the A1 A1 pair only as one whole two-byte character.
  if (charLength == 1 && text[at] == ' ') return 1;
  if (charLength == 2 && text[at] == kFullWidthSpaceByte &&
      text[at + 1] == kFullWidthSpaceByte) {
    return 2;
  }
  return 0;
}

}  // namespace

AnsiText TrimSpaces(std::string_view text) {
  const auto bytes = UpToZero(text);
  std::size_t at = 0;
  // first starts at the text's size to mean no content yet, and endOfLast is one past the last
  // non-space character. For the bytes space, a, b, A1, A1, these end as 1 and 3, which gives
  // "ab".
  std::size_t first = bytes.size();
  std::size_t endOfLast = 0;
  while (true) {
    const auto length = CharLengthAt(bytes, at);
    if (length == 0) break;
    if (SpaceLengthAt(bytes, at, length) == 0) {
      if (first == bytes.size()) first = at;
      endOfLast = at + length;
    }
    at += length;
  }
  // A lone lead byte that ends the text is kept as content.
  if (at < bytes.size()) {
    if (first == bytes.size()) first = at;
    endOfLast = bytes.size();
  }
  // An empty text, or one of spaces only, leaves first at the size and endOfLast at 0.
  if (first >= endOfLast) return {};
  return AnsiText(bytes.substr(first, endOfLast - first));
}

AnsiText StripAllSpaces(std::string_view text) {
  const auto bytes = UpToZero(text);
  AnsiText result;
  result.reserve(bytes.size());
  std::size_t at = 0;
  while (true) {
    const auto length = CharLengthAt(bytes, at);
    if (length == 0) break;
    if (SpaceLengthAt(bytes, at, length) == 0) {
      result.append(bytes.substr(at, length));
    }
    at += length;
  }
  // This adds nothing unless the walk stopped at a lone lead byte at the end; that byte is kept as
  // it stands.
  result.append(bytes.substr(at));
  return result;
}

}  // namespace modian
