#include "web/internal/body_pieces.h"

#include <algorithm>

namespace modian {
namespace {

// Each new piece is as large as the body so far, within these bounds: a
// small page takes little room, and a large one wastes at most one piece.
constexpr std::size_t kSmallestPiece = 16 << 10;
constexpr std::size_t kLargestPiece = 1 << 20;

}  // namespace

void BodyPieces::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    if (pieces_.empty() || pieces_.back().size() == pieces_.back().capacity()) {
      pieces_.emplace_back().reserve(
          std::clamp(size_, kSmallestPiece, kLargestPiece));
    }
    ByteBlock& piece = pieces_.back();
    const std::size_t taken =
        std::min(bytes.size(), piece.capacity() - piece.size());
    piece.insert(piece.end(), bytes.begin(), bytes.begin() + taken);
    bytes.remove_prefix(taken);
    size_ += taken;
  }
}

ByteBlock BodyPieces::Joined() const {
  ByteBlock joined;
  joined.reserve(size_);
  for (const ByteBlock& piece : pieces_) {
    joined.insert(joined.end(), piece.begin(), piece.end());
  }
  return joined;
}

void BodyPieces::Clear() {
  std::vector<ByteBlock>().swap(pieces_);
  size_ = 0;
}

}  // namespace modian
