// The reader of the packed character file pack.mjs writes, laid out as
// internal/packed_index.h says with magic "MDCH" and version 1. All numbers
// are little-endian; a code point takes 3 bytes.
//
//   record   u8 stroke count (0 unknown), code point of the radical (0 unknown),
//            u8 reading count, each reading as u8 length and UTF-8 pinyin,
//            u8 simplified count and the code points, the same for traditional,
//            then, only when there is a stroke record: u32 length of its
//            minified JSON and that JSON as one zlib stream
#pragma once

#include <optional>
#include <span>

#include "app/characters/characters.h"

namespace modian {

// The entry for `codePoint` in `packed`; nullopt when `packed` has no record
// for it, or is not in the format above, or is cut short.
std::optional<CharacterEntry> ReadPackedCharacter(std::span<const unsigned char> packed,
                                                  char32_t codePoint);

}  // namespace modian
