// The packed words compiled into the program, as pack_words.mjs writes them:
// laid out as internal/packed_index.h says, with magic "MDWD" and version 1.
//
//   record   UTF-8 text, one line for each reading: the reading, a tab, the
//            words separated by spaces; lines separated by "\n"
#pragma once

#include <span>

#include "app/characters/internal/packed_index.h"

namespace modian {

inline constexpr PackedFormat kWordsFormat{"MDWD", 1};

// The bytes pack_words.mjs wrote, in the program's read-only data.
std::span<const unsigned char> WordsBlob();

}  // namespace modian
