// Order-free features of a character: how much of its strokes runs in each
// of a few orientations in each cell of a coarse grid. Two characters whose
// strokes cover the same places the same way have near features, whatever
// the order or the direction the strokes were written in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "app/characters/internal/stroke_shape.h"

namespace modian {

inline constexpr std::size_t kFeatureGrid = 7;
inline constexpr std::size_t kFeatureOrientations = 8;
inline constexpr std::size_t kFeatureSize =
    kFeatureGrid * kFeatureGrid * kFeatureOrientations;

// The square roots of the shares of the ink, in 1/kFeatureUnit: 0 to 400.
// Wider than the values need, so that FeatureDistance's loop runs on vector
// registers.
using DirectionFeatures = std::array<std::int16_t, kFeatureSize>;

// The features of `shapes`, which NormaliseShapes has normalised; all zero
// for strokes of no length.
DirectionFeatures DirectionFeaturesOf(std::span<const StrokeShape> shapes);

// The features of straight strokes from each of `shapes`' starts to its end,
// as a hurried child writes them.
DirectionFeatures ChordFeaturesOf(std::span<const StrokeShape> shapes);

// The squared distance between two characters' features: 0 for the same.
inline std::int32_t FeatureDistance(const DirectionFeatures& a,
                                    const DirectionFeatures& b) {
  std::int32_t sum = 0;
  for (std::size_t k = 0; k < kFeatureSize; ++k) {
    // Narrow, so that pairs of squares are summed in one instruction.
    const auto d = static_cast<std::int16_t>(a[k] - b[k]);
    sum += d * d;
  }
  return sum;
}

}  // namespace modian
