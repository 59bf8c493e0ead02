/*
 * Looks up one character by decoding its sole code point and reading its packed record from the
 * embedded blob. It then adds stroke names and words from their own tables.
 */
#include "app/characters/characters.h"
#include "app/characters/internal/characters_blob.h"
#include "app/characters/internal/code_points.h"
#include "app/characters/internal/packed_characters.h"
#include "app/characters/stroke_names.h"

namespace modian {

std::optional<CharacterEntry> FindCharacter(std::string_view utf8Character) {
  const auto codePoint = SoleCodePoint(utf8Character);
  if (!codePoint) return std::nullopt;
  std::optional<CharacterEntry> entry = ReadPackedCharacter(CharactersBlob(), *codePoint);
  // With no packed record nothing is known of the character, so stroke names and words are never
  // looked up.
  if (!entry) return entry;
  for (const std::string_view name : StrokeNames(*codePoint)) entry->strokeNames.emplace_back(name);
  entry->words = WordsWith(*codePoint);
  return entry;
}

}  // namespace modian
