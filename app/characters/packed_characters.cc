/*
 * Reads one character's entry out of the packed character file. FindPackedRecord finds the
 * record's bytes, and a RecordReader then takes the fields off its front in the order the format
 * fixes, inflating the stroke JSON from whatever remains. The reader records a failure instead of
 * stopping, so ReadPackedCharacter checks it once, after every read.
 */
#include "app/characters/internal/packed_characters.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/characters/internal/code_points.h"
#include "app/characters/internal/packed_index.h"
#include "app/characters/internal/zlib_inflate.h"

namespace modian {
namespace {

constexpr PackedFormat kFormat{"MDCH", 1};
constexpr char32_t kLastCodePoint = 0x10FFFF;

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
    // Three bytes can hold values up to 0xFFFFFF, which is past U+10FFFF, so a larger value marks
    // the record as failed and the entry is discarded.
    if (codePoint > kLastCodePoint) failed_ = true;
    return codePoint;
  }

  std::string Text() {
    // A u8 length followed by that many bytes; when the record is too short for them, the text is
    // empty.
    const auto bytes = Take(Number(1));
    return {bytes.begin(), bytes.end()};
  }

  std::vector<std::string> CodePointsAsText() {
    std::vector<std::string> texts(Number(1));
    for (auto& text : texts) text = Utf8Of(CodePoint());
    return texts;
  }

  // Hands over every remaining byte and leaves the reader at its end.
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

}  // namespace

std::optional<CharacterEntry> ReadPackedCharacter(std::span<const unsigned char> packed,
                                                  char32_t codePoint) {
  const auto record = FindPackedRecord(packed, kFormat, codePoint);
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
  // Bytes left after the traditional list mean a stroke record follows; with none left,
  // strokeOrder is not set.
  if (!reader.AtEnd()) {
    const std::uint32_t jsonSize = reader.Number(4);
    auto json = InflateZlib(reader.Rest(), jsonSize);
    if (!json) return std::nullopt;
    entry.strokeOrder = std::move(*json);
  }
  // Checked only here: a read past the end at any point above, including a count byte that claims
  // more than remains, drops the whole entry.
  if (reader.Failed()) return std::nullopt;
  return entry;
}

}  // namespace modian
