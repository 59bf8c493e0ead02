/*
 * Sorts each code point of a lesson's text into writable, no-stroke or ignored lists, skipping
 * whitespace and keeping each character once, in first-seen order.
 */
#include "app/study/lesson_text.h"

#include <algorithm>

namespace modian::study {
namespace {

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == U'\u3000' ||
         c == U'\u00A0' || c == U'\u2028' || c == U'\u2029' || c == U'\uFEFF';
}

// The CJK unified ideographs, their extensions and compatibility forms.
bool IsIdeograph(char32_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x323AF) || c == 0x3007;
}

// For example, the text "花花草" leaves 花 and then 草 in the list.
void AddOnce(std::vector<char32_t>& list, char32_t c) {
  if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

}  // namespace

LessonCharacters SortLessonText(std::u32string_view text, const std::function<bool(char32_t)>& hasStrokes) {
  LessonCharacters sorted;
  for (const char32_t code : text) {
    if (IsSpace(code)) continue;
    // hasStrokes is asked first, so a character with stroke data outside the ideograph ranges
    // still counts as writable.
    if (hasStrokes(code)) {
      AddOnce(sorted.writable, code);
    } else if (IsIdeograph(code)) {
      AddOnce(sorted.noStrokes, code);
    } else {
      AddOnce(sorted.ignored, code);
    }
  }
  return sorted;
}

}  // namespace modian::study
