#include "app/characters/internal/packed_characters.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include "app/characters/internal/code_points.h"
#include "app/characters/internal/zlib_inflate.h"

namespace modian {
namespace {

constexpr std::string_view kMagic = "MDCH";
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kIndexEntryBytes = 8;
constexpr char32_t kLastCodePoint = 0x10FFFF;

std::uint32_t LittleEndian(std::span<const unsigned char> bytes) {
  std::uint32_t value = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | *byte;
  return value;
}

// Reads a record from the front; once a read runs past the end, every later
// read gives zero or nothing and Failed() tells.
class RecordReader {
 public:
  explicit RecordReader(std::span<const unsigned char> bytes) : rest_(bytes) {}

  bool Failed() const { return failed_; }
  bool AtEnd() const { return rest_.empty(); }

  std::uint32_t Number(std::size_t width) { return LittleEndian(Take(width)); }

  // A code point, 0 for none.
  char32_t CodePoint() {
    const char32_t codePoint = Number(3);
    if (codePoint > kLastCodePoint) failed_ = true;
    return codePoint;
  }

  std::string Text() {
    const auto bytes = Take(Number(1));
    return {bytes.begin(), bytes.end()};
  }

  std::vector<std::string> CodePointsAsText() {
    std::vector<std::string> texts(Number(1));
    for (auto& text : texts) text = Utf8Of(CodePoint());
    return texts;
  }

  std::span<const unsigned char> Rest() { return std::exchange(rest_, {}); }

 private:
  std::span<const unsigned char> Take(std::size_t size) {
    if (size > rest_.size()) {
      failed_ = true;
      rest_ = {};
      return {};
    }
    const auto taken = rest_.first(size);
    rest_ = rest_.subspan(size);
    return taken;
  }

  std::span<const unsigned char> rest_;
  bool failed_ = false;
};

// The bytes of the record of `codePoint`; nullopt when there is none or the
// file is not in the format.
std::optional<std::span<const unsigned char>> FindRecord(std::span<const unsigned char> packed,
                                                         char32_t codePoint) {
  if (packed.size() < kHeaderBytes ||
      std::string_view(reinterpret_cast<const char*>(packed.data()), kMagic.size()) != kMagic ||
      LittleEndian(packed.subspan(4, 4)) != kVersion) {
    return std::nullopt;
  }
  const std::uint32_t count = LittleEndian(packed.subspan(8, 4));
  const auto index = packed.subspan(kHeaderBytes);
  if (index.size() < std::size_t{count} * kIndexEntryBytes + 4) return std::nullopt;
  const auto codePointAt = [index](std::uint32_t k) {
    return LittleEndian(index.subspan(k * kIndexEntryBytes, 4));
  };
  // The offset after the last entry is the end of the last record.
  const auto offsetOf = [index, count](std::uint32_t k) {
    return LittleEndian(index.subspan(k * kIndexEntryBytes + (k < count ? 4 : 0), 4));
  };

  const auto positions = std::views::iota(std::uint32_t{0}, count);
  const auto found = std::ranges::lower_bound(positions, codePoint, {}, codePointAt);
  if (found == positions.end() || codePointAt(*found) != codePoint) return std::nullopt;
  const std::uint32_t begin = offsetOf(*found);
  const std::uint32_t end = offsetOf(*found + 1);
  if (begin > end || end > packed.size()) return std::nullopt;
  return packed.subspan(begin, end - begin);
}

}  // namespace

std::optional<CharacterEntry> ReadPackedCharacter(std::span<const unsigned char> packed,
                                                  char32_t codePoint) {
  const auto record = FindRecord(packed, codePoint);
  if (!record) return std::nullopt;

  RecordReader reader(*record);
  CharacterEntry entry;
  entry.character = Utf8Of(codePoint);
  entry.strokeCount = static_cast<int>(reader.Number(1));
  if (const char32_t radical = reader.CodePoint()) entry.radical = Utf8Of(radical);
  entry.readings.resize(reader.Number(1));
  for (auto& reading : entry.readings) reading = reader.Text();
  entry.simplified = reader.CodePointsAsText();
  entry.traditional = reader.CodePointsAsText();
  if (!reader.AtEnd()) {
    const std::uint32_t jsonSize = reader.Number(4);
    auto json = InflateZlib(reader.Rest(), jsonSize);
    if (!json) return std::nullopt;
    entry.strokeOrder = std::move(*json);
  }
  if (reader.Failed()) return std::nullopt;
  return entry;
}

}  // namespace modian
