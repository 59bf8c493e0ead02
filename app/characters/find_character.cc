#include "app/characters/characters.h"
#include "app/characters/internal/characters_blob.h"
#include "app/characters/internal/code_points.h"
#include "app/characters/internal/packed_characters.h"

namespace modian {

std::optional<CharacterEntry> FindCharacter(std::string_view utf8Character) {
  const auto codePoint = SoleCodePoint(utf8Character);
  if (!codePoint) return std::nullopt;
  return ReadPackedCharacter(CharactersBlob(), *codePoint);
}

}  // namespace modian
