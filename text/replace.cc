/*
 * Copies a GBK text with each match of a part, taken left to right, swapped for a replacement.
 * Matches come from FindAtCharStart, so a part never matches from the second byte of a double-byte
 * character.
 */
#include "text/replace.h"

#include "text/cut.h"
#include "text/internal/double_byte.h"

namespace modian {

AnsiText ReplaceAll(std::string_view text, std::string_view part,
                    std::string_view replacement, Case match) {
  const auto bytes = UpToZero(text);
  const auto wanted = UpToZero(part);
  const auto with = UpToZero(replacement);
  // An empty part would match at the same spot for ever, so the text comes back unchanged.
  if (bytes.empty() || wanted.empty()) return AnsiText(bytes);
  const bool ignoreCase = match == Case::kIgnore;
  AnsiText result;
  result.reserve(bytes.size());
  std::size_t copiedUpTo = 0;
  while (true) {
    const auto found = FindAtCharStart(bytes, wanted, copiedUpTo,
                                       bytes.size(), ignoreCase);
    if (found == std::string_view::npos) break;
    result.append(bytes.substr(copiedUpTo, found - copiedUpTo));
    result.append(with);
    // The search goes on after the whole match, so matches never overlap. For example, "aaa" with
    // part "aa" gets one replacement and keeps the final "a".
    copiedUpTo = found + wanted.size();
  }
  result.append(bytes.substr(copiedUpTo));
  return result;
}

}  // namespace modian
