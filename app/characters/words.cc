/*
 * Looks up a character's packed record and turns its text into groups: each line holds a reading,
 * a tab, then the words separated by spaces, and the groups keep the lines' order.
 */
#include "app/characters/words.h"

#include <string_view>

#include "app/characters/internal/words_blob.h"

namespace modian {
namespace {

// `text` cut at each `separator`; no pieces for empty text.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // The loop stops on empty text, so a trailing separator gives no empty last piece: "a\nb\n"
  // gives "a" and "b", while "a\n\nb" keeps an empty middle piece.
  while (!text.empty()) {
    const std::size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return pieces;
}

}  // namespace

std::vector<WordsOfReading> WordsWith(char32_t codePoint) {
  const auto record = FindPackedRecord(WordsBlob(), kWordsFormat, codePoint);
  if (!record) return {};
  const std::string_view text(reinterpret_cast<const char*>(record->data()),
                              record->size());
  std::vector<WordsOfReading> groups;
  for (const std::string_view line : Pieces(text, '\n')) {
    const std::size_t tab = line.find('\t');
    // A line without a tab, such as the empty piece between two newlines, is skipped rather than
    // becoming a group with no reading.
    if (tab == std::string_view::npos) continue;
    WordsOfReading& group = groups.emplace_back();
    group.reading = line.substr(0, tab);
    for (const std::string_view word : Pieces(line.substr(tab + 1), ' ')) {
      group.words.emplace_back(word);
    }
  }
  return groups;
}

}  // namespace modian
