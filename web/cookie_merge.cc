/*
 * Merges two cookie lists. Both lose their spaces and are split at ";". Received entries come
 * first, then each sent entry whose name is new. Entries ending in "=deleted" are then dropped,
 * the rest are joined with "; ", and JoinDistinct removes exact repeats.
 */
#include "web/cookie_merge.h"

#include <string>
#include <unordered_set>

#include "text/cut.h"
#include "text/search.h"
#include "text/spaces.h"
#include "text/split.h"

namespace modian {

// The name and repeat look-ups go through hash sets, so that a long list is
// merged in linear time; the results are those of HasCookieNamed and
// FindInList applied entry by entry.
AnsiText MergeCookies(AnsiText& sent, AnsiText& received) {
  sent = StripAllSpaces(sent);
  received = StripAllSpaces(received);

  TextArray merged = SplitBy(received, ";");
  std::unordered_set<AnsiText> names;
  // Received names are stored first, so a sent entry with the same name is left out: received
  // "a=2" with sent "a=1;b=3" gives "a=2; b=3".
  for (const AnsiText& entry : merged) names.insert(CookieName(entry));
  for (AnsiText& entry : SplitBy(sent, ";")) {
    if (names.insert(CookieName(entry)).second) merged.push_back(std::move(entry));
  }

  AnsiText kept;
  for (const AnsiText& entry : merged) {
    if (RightPart(entry, 8) == "=deleted") continue;
    kept += entry;
    kept += "; ";
  }
  // Cuts the last "; ". When every entry was dropped, kept is empty and the length -2 gives the
  // empty text.
  kept = LeftPart(kept, CountBytes(kept) - 2);

  // No entry holds a space or ";" at this point, so splitting at "; " gives back exactly the kept
  // entries.
  sent = JoinDistinct(kept, "; ", true);
  return sent;
}

AnsiText CookieName(std::string_view cookie) {
  const int equals = IndexOf(cookie, "=");
  if (equals == -1) return TrimSpaces(cookie);
  // IndexOf is 1-based, so the name is the first equals - 1 bytes: "a=b" gives 2 and the name "a".
  return TrimSpaces(LeftPart(cookie, equals - 1));
}

bool HasCookieNamed(const TextArray& list, std::string_view name) {
  for (const AnsiText& entry : list) {
    if (CookieName(entry) == name) return true;
  }
  return false;
}

AnsiText JoinDistinct(std::string_view text, std::string_view separator,
                      bool splitAtSeparator) {
  TextArray pieces;
  if (splitAtSeparator) {
    pieces = SplitBy(text, separator);
  } else {
    SplitChars(text, pieces);
  }
  const std::string_view sep = UpToZero(separator);
  std::unordered_set<std::string_view> seen;
  AnsiText result;
  for (const AnsiText& piece : pieces) {
    // The set holds views into `pieces`, which lasts until the end of the call.
    if (!seen.insert(piece).second) continue;
    result += piece;
    result += sep;
  }
  // Cuts the last separator. With no pieces, the count is negative and gives the empty text.
  return LeftPart(result, CountBytes(result) - CountBytes(sep));
}

int SplitChars(std::string_view text, TextArray& pieces) {
  pieces.clear();
  const std::string_view bytes = UpToZero(text);
  std::size_t d = 0;
  while (d < bytes.size()) {
    std::size_t length = 1;
    if (d + 1 < bytes.size()) {
      const auto byte = static_cast<unsigned char>(bytes[d]);
      // Only a byte above 0x80 that has a byte after it takes two bytes; 0x80 itself stands alone.
      if (byte > 0x80 || (byte == '\r' && bytes[d + 1] == '\n')) length = 2;
    }
    pieces.emplace_back(bytes.substr(d, length));
    d += length;
  }
  return static_cast<int>(pieces.size());
}

int FindInList(const TextArray& list, std::string_view text) {
  const std::string_view wanted = UpToZero(text);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == wanted) return static_cast<int>(i) + 1;
  }
  return -1;
}

}  // namespace modian
