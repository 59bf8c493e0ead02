// The layout that every packed file of character data shares (packed_file.mjs
// writes it). All numbers are little-endian.
//
//   header   4-byte magic, u32 version, u32 count
//   index    count × {u32 code point, u32 offset of its record}, ascending by
//            code point, then u32 offset of the end of the last record; a
//            record runs to the next one's offset
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace modian {

struct PackedFormat {
  std::string_view magic;  // 4 bytes
  std::uint32_t version;
};

// `bytes` read as one little-endian number; 0 for no bytes.
std::uint32_t LittleEndian(std::span<const unsigned char> bytes);

// The bytes of the record of `codePoint`; nullopt when `packed` has none, is
// not in `format`, or is cut short.
std::optional<std::span<const unsigned char>> FindPackedRecord(
    std::span<const unsigned char> packed, PackedFormat format,
    char32_t codePoint);

// The code points `packed` has records for, ascending; empty when it is not
// in `format` or its index is cut short.
std::vector<char32_t> PackedCodePoints(std::span<const unsigned char> packed,
                                       PackedFormat format);

}  // namespace modian
