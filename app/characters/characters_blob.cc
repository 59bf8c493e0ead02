/*
 * Embeds the packed character data file in the binary and hands out its bytes as a read-only span.
 */
#include "app/characters/internal/characters_blob.h"

#include "app/characters/internal/embedded_file.h"

MODIAN_EMBED_FILE(modian_characters, MODIAN_CHARACTERS_BLOB)

namespace modian {

std::span<const unsigned char> CharactersBlob() {
  return MODIAN_EMBEDDED_BYTES(modian_characters);
}

}  // namespace modian
