/*
 * Decodes a character's stroke centre lines from its embedded record: a stroke count, then for
 * each stroke a point count and three little-endian bytes per point, with x in the low 11 bits and
 * y in the next 11.
 */
#include "app/characters/stroke_medians.h"

#include "app/characters/internal/stroke_medians_blob.h"

namespace modian {
namespace {

constexpr std::size_t kPointBytes = 3;
constexpr int kCoordinateBits = 11;
constexpr std::uint32_t kCoordinateMask = (1u << kCoordinateBits) - 1;

}  // namespace

std::vector<Median> StrokeMedians(char32_t codePoint) {
  const auto record =
      FindPackedRecord(StrokeMediansBlob(), kStrokeMediansFormat, codePoint);
  if (!record || record->empty()) return {};
  auto rest = record->subspan(1);
  std::vector<Median> medians((*record)[0]);
  for (auto& median : medians) {
    // A record too short for the point count it declares yields no strokes at all rather than a
    // partial list.
    if (rest.empty() || rest.size() - 1 < rest[0] * kPointBytes) return {};
    median.resize(rest[0]);
    rest = rest.subspan(1);
    for (auto& point : median) {
      const std::uint32_t packed = LittleEndian(rest.first(kPointBytes));
      point = {static_cast<int>(packed & kCoordinateMask),
               static_cast<int>(packed >> kCoordinateBits & kCoordinateMask)};
      rest = rest.subspan(kPointBytes);
    }
  }
  return medians;
}

std::vector<char32_t> CharactersWithStrokes() {
  return PackedCodePoints(StrokeMediansBlob(), kStrokeMediansFormat);
}

}  // namespace modian
