// The recogniser's templates: every character with stroke data, each stroke
// its median reduced to a StrokeShape, the character normalised as a whole,
// and its order-free DirectionFeatures, of its strokes and of their chords.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "app/characters/internal/direction_features.h"
#include "app/characters/internal/stroke_shape.h"

namespace modian {

// Sums over a template stroke's points, kept so that matching need not
// recount them.
struct TemplateStroke {
  StrokeShape shape;
  float sumX, sumY, sumXX, sumYY;
};

class HandwritingTemplates {
 public:
  // Built from every character StrokeMedians knows.
  HandwritingTemplates();

  std::size_t MaxStrokeCount() const { return firstWithCount_.size() - 2; }

  // The positions (for Character and Strokes) of the characters with
  // `strokeCount` strokes; empty for a count no character has.
  std::span<const std::uint32_t> WithStrokeCount(std::size_t strokeCount) const;

  char32_t Character(std::uint32_t position) const {
    return characters_[position];
  }
  std::span<const TemplateStroke> Strokes(std::uint32_t position) const {
    return std::span(strokes_).subspan(
        firstStroke_[position],
        firstStroke_[position + 1] - firstStroke_[position]);
  }
  const DirectionFeatures& Features(std::uint32_t position) const {
    return features_[position];
  }
  const DirectionFeatures& ChordFeatures(std::uint32_t position) const {
    return chordFeatures_[position];
  }

 private:
  // Ascending.
  std::vector<char32_t> characters_;
  // Into strokes_, one a character and one past the last.
  std::vector<std::uint32_t> firstStroke_;
  std::vector<TemplateStroke> strokes_;
  // One a character each.
  std::vector<DirectionFeatures> features_;
  std::vector<DirectionFeatures> chordFeatures_;
  // Positions by stroke count, then code point.
  std::vector<std::uint32_t> byStrokeCount_;
  // Into byStrokeCount_, the first with k strokes, and one past the last.
  std::vector<std::uint32_t> firstWithCount_;
};

// The templates, built on the first call from any thread.
const HandwritingTemplates& SharedHandwritingTemplates();

}  // namespace modian
