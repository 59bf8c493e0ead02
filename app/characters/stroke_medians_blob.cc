/*
 * Exposes the stroke data file embedded into the binary at build time as a span of bytes.
 */
#include "app/characters/internal/stroke_medians_blob.h"

#include "app/characters/internal/embedded_file.h"

MODIAN_EMBED_FILE(modian_stroke_medians, MODIAN_STROKE_MEDIANS_BLOB)

namespace modian {

std::span<const unsigned char> StrokeMediansBlob() {
  return MODIAN_EMBEDDED_BYTES(modian_stroke_medians);
}

}  // namespace modian
