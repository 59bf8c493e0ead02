// Which characters a handwritten ink looks like: the 查字 pad's recogniser.
#pragma once

#include <cstddef>
#include <vector>

#include "app/characters/ink.h"

namespace modian {

// Up to `limit` characters (code points) whose strokes `ink` looks most
// like, best first; empty for empty ink. `ink` is in any coordinates with y
// growing downwards (a pad of any size). Builds its templates from the
// stroke medians on the first call only.
std::vector<char32_t> RecogniseHandwriting(const Ink& ink,
                                           std::size_t limit = 10);

}  // namespace modian
