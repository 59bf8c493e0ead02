#include "app/characters/internal/zlib_inflate.h"

#include <zlib.h>

namespace modian {

std::optional<std::string> InflateZlib(std::span<const unsigned char> stream, std::size_t size) {
  std::string inflated(size, '\0');
  // One byte more than expected, so a stream that inflates to more is caught.
  inflated.push_back('\0');
  uLongf inflatedSize = inflated.size();
  const int result = uncompress(reinterpret_cast<Bytef*>(inflated.data()), &inflatedSize,
                                stream.data(), stream.size());
  if (result != Z_OK || inflatedSize != size) return std::nullopt;
  inflated.resize(size);
  return inflated;
}

}  // namespace modian
