/*
 * Finds records in packed files that share one layout. ReadIndex checks the 12-byte header's magic
 * and version and that the index fits in the file, and Index reads entries from it.
 * FindPackedRecord binary-searches that index by code point and cuts out the record between its
 * offset and the next one, while PackedCodePoints lists every indexed code point.
 */
#include "app/characters/internal/packed_index.h"

#include <algorithm>
#include <ranges>

namespace modian {
namespace {

constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kIndexEntryBytes = 8;

// The index of `packed` and its count of entries; nullopt when `packed` is
// not in `format` or its index is cut short.
struct Index {
  std::span<const unsigned char> bytes;
  std::uint32_t count;

  char32_t CodePointAt(std::uint32_t k) const {
    return LittleEndian(bytes.subspan(k * kIndexEntryBytes, 4));
  }
  // The offset after the last entry is the end of the last record.
  std::uint32_t OffsetOf(std::uint32_t k) const {
    // Entry k's offset lies 4 bytes into the entry; for k == count the read lands on the u32 just
    // past the entries, so with count 2, OffsetOf(2) reads bytes 16 to 19.
    return LittleEndian(
        bytes.subspan(k * kIndexEntryBytes + (k < count ? 4 : 0), 4));
  }
};

std::optional<Index> ReadIndex(std::span<const unsigned char> packed,
                               PackedFormat format) {
  if (packed.size() < kHeaderBytes ||
      std::string_view(reinterpret_cast<const char*>(packed.data()),
                       format.magic.size()) != format.magic ||
      LittleEndian(packed.subspan(4, 4)) != format.version) {
    return std::nullopt;
  }
  const std::uint32_t count = LittleEndian(packed.subspan(8, 4));
  const auto index = packed.subspan(kHeaderBytes);
  // Widened to size_t so that a huge count cannot overflow the product; the extra 4 bytes hold the
  // final end offset.
  if (index.size() < std::size_t{count} * kIndexEntryBytes + 4)
    return std::nullopt;
  return Index{index, count};
}

}  // namespace

std::uint32_t LittleEndian(std::span<const unsigned char> bytes) {
  std::uint32_t value = 0;
  // Walks from the last byte to the first, so the first byte ends up lowest: bytes 01 02 give
  // 0x0201.
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
    value = value << 8 | *byte;
  return value;
}

std::optional<std::span<const unsigned char>> FindPackedRecord(
    std::span<const unsigned char> packed, PackedFormat format,
    char32_t codePoint) {
  const auto index = ReadIndex(packed, format);
  if (!index) return std::nullopt;
  const auto positions = std::views::iota(std::uint32_t{0}, index->count);
  // Searches the positions by the code point each one projects to, which depends on the index
  // being ascending.
  const auto found = std::ranges::lower_bound(
      positions, codePoint, {},
      [&](std::uint32_t k) { return index->CodePointAt(k); });
  if (found == positions.end() || index->CodePointAt(*found) != codePoint)
    return std::nullopt;
  const std::uint32_t begin = index->OffsetOf(*found);
  const std::uint32_t end = index->OffsetOf(*found + 1);
  // Offsets are checked only here, against the whole file, so a bad index yields nullopt instead
  // of a span past the end.
  if (begin > end || end > packed.size()) return std::nullopt;
  return packed.subspan(begin, end - begin);
}

std::vector<char32_t> PackedCodePoints(std::span<const unsigned char> packed,
                                       PackedFormat format) {
  const auto index = ReadIndex(packed, format);
  if (!index) return {};
  std::vector<char32_t> codePoints(index->count);
  for (std::uint32_t k = 0; k < index->count; ++k)
    codePoints[k] = index->CodePointAt(k);
  return codePoints;
}

}  // namespace modian
