/*
 * Exposes the facts file, embedded at build time from the path MODIAN_RADICAL_FACTS names, as
 * bytes.
 */
#include "app/characters/internal/radical_facts.h"

#include "app/characters/internal/embedded_file.h"

MODIAN_EMBED_FILE(modian_radical_facts, MODIAN_RADICAL_FACTS)

namespace modian {

std::span<const unsigned char> RadicalFactsText() {
  return MODIAN_EMBEDDED_BYTES(modian_radical_facts);
}

}  // namespace modian
