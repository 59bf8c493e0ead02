// The packed stroke medians compiled into the program, as pack_medians.mjs
// writes them: laid out as internal/packed_index.h says, with magic "MDSM"
// and version 1.
//
//   record   u8 stroke count, then for each stroke in writing order: u8 point
//            count and its points, 3 bytes each: a little-endian 24-bit number
//            holding x in its low 11 bits and y in the next 11, in the units
//            of MedianPoint (y already grows downwards)
#pragma once

#include <span>

#include "app/characters/internal/packed_index.h"

namespace modian {

inline constexpr PackedFormat kStrokeMediansFormat{"MDSM", 1};

// The bytes pack_medians.mjs wrote, in the program's read-only data.
std::span<const unsigned char> StrokeMediansBlob();

}  // namespace modian
