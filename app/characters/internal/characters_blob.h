// The packed character data compiled into the program.
#pragma once

#include <span>

namespace modian {

// The bytes pack.mjs wrote, in the program's read-only data. Pages never read
// are never loaded.
std::span<const unsigned char> CharactersBlob();

}  // namespace modian
