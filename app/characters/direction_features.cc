#include "app/characters/internal/direction_features.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace modian {
namespace {

// What one unit of a feature's value is worth, against a square root of a
// share of at most 1.
constexpr double kFeatureUnit = 1.0 / 400;
// The grid spans this many of the axis's root mean square spreads each side
// of the centre; ink beyond it counts in the border cells.
constexpr double kGridReach = 1.8;
// An axis of almost no spread (一, 丨) is scaled as if it had this much, so
// that its strokes do not fill the grid.
constexpr double kLeastSpread = 0.3;
// Ink is spread over the grid in pieces of about this length.
constexpr double kPiece = 0.2;

double AxisSpread(std::span<const StrokeShape> shapes, bool xAxis) {
  double sum = 0, count = 0;
  for (const auto& shape : shapes) {
    for (const auto& point : shape) {
      const double v = xAxis ? point.x : point.y;
      sum += v * v;
      ++count;
    }
  }
  return std::max(std::sqrt(sum / std::max(count, 1.0)), kLeastSpread);
}

}  // namespace

DirectionFeatures DirectionFeaturesOf(std::span<const StrokeShape> shapes) {
  std::array<double, kFeatureSize> ink{};
  const double toGridX =
      kFeatureGrid / (2 * kGridReach * AxisSpread(shapes, true));
  const double toGridY =
      kFeatureGrid / (2 * kGridReach * AxisSpread(shapes, false));
  const double last = kFeatureGrid - 1;
  double total = 0;
  for (const auto& shape : shapes) {
    for (std::size_t k = 1; k < shape.size(); ++k) {
      const double dx = shape[k].x - shape[k - 1].x;
      const double dy = shape[k].y - shape[k - 1].y;
      const double length = std::sqrt(dx * dx + dy * dy);
      if (length == 0) continue;
      // Orientation, not direction: a stroke written backwards runs the same
      // way. Each piece is shared between the two nearest orientations. The
      // orientation goes round as dx / (|dx| + |dy|) does, off the angle by
      // at most a fifth of an orientation's width, and the same for ink and
      // templates, without atan2's cost on the 220,000 strokes and chords
      // of the templates.
      const double across = dy < 0 ? -dx : dx;
      double bin = (1 - across / (std::abs(dx) + std::abs(dy))) *
                   (kFeatureOrientations / 2.0);
      if (bin >= kFeatureOrientations) bin -= kFeatureOrientations;
      const std::size_t lower = static_cast<std::size_t>(bin);
      const std::size_t upper = (lower + 1) % kFeatureOrientations;
      const double towardUpper = bin - lower;
      const int pieces =
          std::max(1, static_cast<int>(std::ceil(length / kPiece)));
      const double weight = length / pieces;
      for (int piece = 0; piece < pieces; ++piece) {
        const double t = (piece + 0.5) / pieces;
        // Cell centres at whole numbers: each piece is shared between the
        // four cells around it.
        const double gx = std::clamp(
            (shape[k - 1].x + t * dx) * toGridX + kFeatureGrid / 2.0 - 0.5, 0.0,
            last);
        const double gy = std::clamp(
            (shape[k - 1].y + t * dy) * toGridY + kFeatureGrid / 2.0 - 0.5, 0.0,
            last);
        const std::size_t cx =
            std::min(static_cast<std::size_t>(gx), kFeatureGrid - 2);
        const std::size_t cy =
            std::min(static_cast<std::size_t>(gy), kFeatureGrid - 2);
        const double fx = gx - cx, fy = gy - cy;
        const double cells[4] = {(1 - fx) * (1 - fy), fx * (1 - fy),
                                 (1 - fx) * fy, fx * fy};
        for (int c = 0; c < 4; ++c) {
          const std::size_t cell = (cy + c / 2) * kFeatureGrid + cx + c % 2;
          ink[cell * kFeatureOrientations + lower] +=
              weight * cells[c] * (1 - towardUpper);
          ink[cell * kFeatureOrientations + upper] +=
              weight * cells[c] * towardUpper;
        }
      }
      total += length;
    }
  }
  DirectionFeatures features{};
  if (total == 0) return features;
  // Most cells hold no ink in most orientations.
  const double toUnits = 1 / (total * kFeatureUnit * kFeatureUnit);
  for (std::size_t k = 0; k < kFeatureSize; ++k) {
    if (ink[k] > 0)
      features[k] =
          static_cast<std::int16_t>(std::sqrt(ink[k] * toUnits) + 0.5);
  }
  return features;
}

DirectionFeatures ChordFeaturesOf(std::span<const StrokeShape> shapes) {
  std::vector<StrokeShape> chords(shapes.begin(), shapes.end());
  for (auto& chord : chords) {
    const ShapePoint start = chord.front(), end = chord.back();
    for (std::size_t k = 0; k < kShapePoints; ++k) {
      const float t = static_cast<float>(k) / (kShapePoints - 1);
      chord[k] = {start.x + t * (end.x - start.x),
                  start.y + t * (end.y - start.y)};
    }
  }
  return DirectionFeaturesOf(chords);
}

}  // namespace modian
