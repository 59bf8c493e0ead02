// The words a child meets made with a character (组词), from jieba's word
// list with its frequencies, packed at build time.
#pragma once

#include <string>
#include <vector>

namespace modian {

// Words in which the character is read one way.
struct WordsOfReading {
  std::string reading;             // pinyin with tone marks, UTF-8
  std::vector<std::string> words;  // UTF-8, commonest first
};

// Up to six common words made with `codePoint`, grouped by the character's
// reading in them, the group of the commonest word first; no names of people
// or places. Empty when there are none.
[[nodiscard]] std::vector<WordsOfReading> WordsWith(char32_t codePoint);

}  // namespace modian
