// A lesson's 生字 as a parent types or pastes them ("春夏秋冬风雪花飞"), sorted
// into what the 生字本 can take and what it says it cannot.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace modian::study {

struct LessonCharacters {
  std::vector<char32_t> writable;   // Chinese characters with stroke data, each once, in order
  std::vector<char32_t> noStrokes;  // Chinese characters without stroke data, each once
  std::vector<char32_t> ignored;    // anything else but spaces: letters, digits, punctuation
};

// `text` sorted by `hasStrokes`; spaces and line breaks of any kind separate
// and are dropped.
LessonCharacters SortLessonText(std::u32string_view text, const std::function<bool(char32_t)>& hasStrokes);

}  // namespace modian::study
