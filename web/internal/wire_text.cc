/*
 * Checks and reshapes text for the wire: it validates outgoing names and values, encodes the
 * address, and reads response bytes and status lines. Each function stands alone, with no shared
 * state and no required call order.
 */
#include "web/internal/wire_text.h"

#include <algorithm>

#include "text/ascii.h"
#include "text/code_page.h"
#include "text/cut.h"

namespace modian {

bool IsToken(std::string_view text) {
  constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
  return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
           (c >= 'A' && c <= 'Z') || kSymbols.find(c) != std::string_view::npos;
  });
}

bool HasLineBreakOrControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
  });
}

std::string WireUrl(std::string_view gbkUrl) {
  const std::string utf8 = AnsiToUtf8(UpToZero(gbkUrl));
  std::string wire;
  wire.reserve(utf8.size());
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    // A tab is rejected here too, unlike in HasLineBreakOrControl, and one control byte anywhere
    // discards the whole result.
    if (byte < 0x20 || byte == 0x7F) return std::string();
    // Each encoded byte becomes "%" and two characters picked by its high and low four bits, so
    // one byte grows to three.
    if (byte == ' ' || byte >= 0x80) {
      wire += '%';
      wire += kUpperHexDigits[byte >> 4];
      wire += kUpperHexDigits[byte & 0xF];
    } else {
      wire += c;
    }
  }
  return wire;
}

std::string WithoutBlanks(std::string_view value) {
  const std::size_t first = value.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::string();
  // Once a non-blank byte exists, find_last_not_of also finds one, so the length is at least 1.
  return std::string(
      value.substr(first, value.find_last_not_of(" \t") - first + 1));
}

AnsiText ReceivedText(std::string_view bytes) {
  std::string cleaned(bytes);
  std::replace(cleaned.begin(), cleaned.end(), '\0', '?');
  return Utf8ToAnsi(cleaned);
}

std::string_view WithoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
    line.remove_suffix(1);
  }
  return line;
}

int StatusCodeIn(std::string_view statusLine) {
  const std::size_t space = statusLine.find(' ');
  // There must be three bytes after the space: "HTTP/1.1 301 Moved" has its space at 8 and 18
  // bytes, so the digits 3, 0, 1 give 301.
  if (space == std::string_view::npos || statusLine.size() < space + 4)
    return 0;
  int code = 0;
  for (const char digit : statusLine.substr(space + 1, 3)) {
    if (digit < '0' || digit > '9') return 0;
    code = 10 * code + (digit - '0');
  }
  return code;
}

}  // namespace modian
