/*
 * Builds the recogniser's templates once from the embedded stroke medians. Each character that has
 * strokes gets resampled, normalised shapes, their point sums, and direction features of both the
 * strokes and their chords. All strokes lie in one flat array, and firstStroke_ holds each
 * character's starting offset plus a final end offset, so neighbouring entries bound a character's
 * strokes. Positions are then stable-sorted by stroke count, and firstWithCount_ records where
 * each count begins, so WithStrokeCount returns a slice without searching.
 */
#include "app/characters/internal/handwriting_templates.h"

#include <algorithm>
#include <numeric>

#include "app/characters/internal/stroke_medians_blob.h"
#include "app/characters/stroke_medians.h"

namespace modian {
namespace {

// The strokes of all `codePoints` together, read from their records' first
// byte, so that the templates are allocated once.
std::size_t StrokeTotal(std::span<const char32_t> codePoints) {
  std::size_t total = 0;
  for (const char32_t codePoint : codePoints) {
    const auto record =
        FindPackedRecord(StrokeMediansBlob(), kStrokeMediansFormat, codePoint);
    // A record's first byte is read as its stroke count; an absent or empty record adds nothing to
    // the reservation.
    if (record && !record->empty()) total += (*record)[0];
  }
  return total;
}

}  // namespace

HandwritingTemplates::HandwritingTemplates() {
  const auto codePoints = CharactersWithStrokes();
  characters_.reserve(codePoints.size());
  // One more than the characters, for the end offset pushed after the loop.
  firstStroke_.reserve(codePoints.size() + 1);
  features_.reserve(codePoints.size());
  chordFeatures_.reserve(codePoints.size());
  strokes_.reserve(StrokeTotal(codePoints));
  std::vector<StrokeShape> shapes;
  for (const char32_t codePoint : codePoints) {
    shapes.clear();
    for (const auto& median : StrokeMedians(codePoint)) {
      shapes.push_back(ResampleStroke(std::span<const MedianPoint>(median)));
    }
    // A code point without medians gets no template, so positions count only characters that have
    // strokes.
    if (shapes.empty()) continue;
    NormaliseShapes(shapes);
    characters_.push_back(codePoint);
    features_.push_back(DirectionFeaturesOf(shapes));
    chordFeatures_.push_back(ChordFeaturesOf(shapes));
    // Taken before this character's strokes are appended, so it is the offset of its first stroke.
    firstStroke_.push_back(static_cast<std::uint32_t>(strokes_.size()));
    for (const auto& shape : shapes) {
      TemplateStroke& stroke =
          strokes_.emplace_back(TemplateStroke{shape, 0, 0, 0, 0});
      for (const auto& point : shape) {
        stroke.sumX += point.x;
        stroke.sumY += point.y;
        stroke.sumXX += point.x * point.x;
        stroke.sumYY += point.y * point.y;
      }
    }
  }
  firstStroke_.push_back(static_cast<std::uint32_t>(strokes_.size()));

  byStrokeCount_.resize(characters_.size());
  std::iota(byStrokeCount_.begin(), byStrokeCount_.end(), 0);
  const auto countOf = [this](std::uint32_t position) {
    return Strokes(position).size();
  };
  // Stable, so templates of equal stroke count keep the order that CharactersWithStrokes gave.
  std::ranges::stable_sort(byStrokeCount_, {}, countOf);
  const std::size_t maxCount =
      byStrokeCount_.empty() ? 0 : countOf(byStrokeCount_.back());
  // Entries for counts 0 through maxCount + 1, so the entry after any count up to maxCount exists.
  // For example, counts 1, 1, 2 give maxCount 2 and entries 0, 0, 2, 3.
  firstWithCount_.resize(maxCount + 2);
  for (std::size_t count = 0; count < firstWithCount_.size(); ++count) {
    firstWithCount_[count] = static_cast<std::uint32_t>(
        std::ranges::lower_bound(byStrokeCount_, count, {}, countOf) -
        byStrokeCount_.begin());
  }
}

std::span<const std::uint32_t> HandwritingTemplates::WithStrokeCount(
    std::size_t strokeCount) const {
  if (strokeCount > MaxStrokeCount()) return {};
  // One count's positions run from its entry to the next count's entry; a count with no templates
  // gives equal entries and an empty span.
  return std::span(byStrokeCount_)
      .subspan(firstWithCount_[strokeCount],
               firstWithCount_[strokeCount + 1] - firstWithCount_[strokeCount]);
}

const HandwritingTemplates& SharedHandwritingTemplates() {
  // A function-local static is initialised on the first call only, and any concurrent first calls
  // wait for it; every later call then shares the same object.
  static const HandwritingTemplates templates;
  return templates;
}

}  // namespace modian
