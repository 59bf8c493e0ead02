// A response body held as it arrives, in pieces: one block grown by
// reallocation would hold the old and the new copy at once.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "text/types.h"

namespace modian {

class BodyPieces {
 public:
  void Append(std::string_view bytes);
  // The bytes appended since the last Clear; 0 when none.
  std::size_t size() const { return size_; }
  // All the bytes in one block; the empty block when there are none.
  ByteBlock Joined() const;
  // Forgets the bytes and frees the memory they took.
  void Clear();

 private:
  std::vector<ByteBlock> pieces_;
  std::size_t size_ = 0;
};

}  // namespace modian
