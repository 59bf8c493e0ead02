/*
 * Normalises a set of stroke shapes together: every point is shifted so that the mean of all
 * points lies at the origin, then scaled so that their root-mean-square distance from it is one,
 * which keeps the strokes' places and sizes relative to one another.
 */
#include "app/characters/internal/stroke_shape.h"

#include <cmath>

namespace modian {

void NormaliseShapes(std::span<StrokeShape> shapes) {
  if (shapes.empty()) return;
  double sumX = 0, sumY = 0;
  for (const auto& shape : shapes) {
    for (const auto& point : shape) {
      sumX += point.x;
      sumY += point.y;
    }
  }
  const double count = static_cast<double>(shapes.size() * kShapePoints);
  const double meanX = sumX / count, meanY = sumY / count;
  double spread = 0;
  for (const auto& shape : shapes) {
    for (const auto& point : shape) {
      const double dx = point.x - meanX, dy = point.y - meanY;
      spread += dx * dx + dy * dy;
    }
  }
  const double radius = std::sqrt(spread / count);
  // When the radius is near zero, as when every point coincides, the scale stays 1: the points
  // only move to the origin, and nothing is divided by zero.
  const double scale = radius > 1e-9 ? 1 / radius : 1;
  for (auto& shape : shapes) {
    for (auto& point : shape) {
      point = {static_cast<float>((point.x - meanX) * scale),
               static_cast<float>((point.y - meanY) * scale)};
    }
  }
}

}  // namespace modian
