/*
 * Embeds the file named by MODIAN_WORDS_BLOB in the program and hands out its bytes unchanged.
 */
#include "app/characters/internal/words_blob.h"

#include "app/characters/internal/embedded_file.h"

MODIAN_EMBED_FILE(modian_words, MODIAN_WORDS_BLOB)

namespace modian {

std::span<const unsigned char> WordsBlob() {
  return MODIAN_EMBEDDED_BYTES(modian_words);
}

}  // namespace modian
