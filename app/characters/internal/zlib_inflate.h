// One zlib stream inflated at once.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace modian {

// The `size` bytes the zlib stream `stream` inflates to; nullopt when the
// stream is broken or inflates to any other size.
std::optional<std::string> InflateZlib(std::span<const unsigned char> stream, std::size_t size);

}  // namespace modian
