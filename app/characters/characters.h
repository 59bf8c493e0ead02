// The characters the program knows without the web sites: readings, radical,
// stroke count and counterparts from Unihan, stroke order from hanzi-writer-data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/characters/words.h"

namespace modian {

struct CharacterEntry {
  std::string character;                 // UTF-8, one code point
  std::vector<std::string> readings;     // pinyin with tone marks, common first; empty when none
  std::string radical;                   // the radical as a character (UTF-8); empty when unknown
  int strokeCount = 0;                   // 0 when unknown
  std::vector<std::string> simplified;   // counterparts, UTF-8 each; empty when none
  std::vector<std::string> traditional;
  std::string strokeOrder;               // the stroke record as minified JSON object text; empty when there is none
  std::vector<std::string> strokeNames;  // 横、竖… for each stroke in writing order, UTF-8; empty when no stroke data
  std::vector<WordsOfReading> words;     // words made with it (组词), by reading; empty when none
};

// The entry for `utf8Character`; nullopt when it is not exactly one well-formed
// UTF-8 code point or nothing is known of it.
[[nodiscard]] std::optional<CharacterEntry> FindCharacter(std::string_view utf8Character);

// `entry` as one JSON object: {"character":"春","readings":["chūn","chǔn"],"radical":"日",
// "strokeCount":9,"simplified":[],"traditional":[],"strokeOrder":{…} or null,
// "strokeNames":["横",…],"words":[{"reading":"chūn","words":["春天",…]},…]}
[[nodiscard]] std::string CharacterJson(const CharacterEntry& entry);

}  // namespace modian
