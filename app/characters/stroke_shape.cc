#include "app/characters/internal/stroke_shape.h"

#include <algorithm>
#include <cmath>

#include "app/characters/ink.h"
#include "app/characters/stroke_medians.h"

namespace modian {

namespace {

// Plain sqrt: hypot's care for overflow is not needed for doubles made of
// floats, and costs more than the rest of resampling.
template <typename Point>
double Distance(const Point& from, const Point& to) {
  const double dx = static_cast<double>(to.x) - from.x;
  const double dy = static_cast<double>(to.y) - from.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Two walks along the line, the first for its length, so that nothing is
// allocated: the templates resample some 110,000 strokes.
template <typename Point>
StrokeShape ResampleStroke(std::span<const Point> points) {
  double length = 0;
  for (std::size_t k = 1; k < points.size(); ++k) {
    length += Distance(points[k - 1], points[k]);
  }
  StrokeShape shape;
  if (points.size() == 1 || length == 0) {
    shape.fill(
        {static_cast<float>(points[0].x), static_cast<float>(points[0].y)});
    return shape;
  }
  std::size_t segment = 0;
  double segmentStart = 0;
  double segmentLength = Distance(points[0], points[1]);
  for (std::size_t k = 0; k < kShapePoints; ++k) {
    const double wanted = length * k / (kShapePoints - 1);
    while (segment + 2 < points.size() &&
           segmentStart + segmentLength < wanted) {
      segmentStart += segmentLength;
      ++segment;
      segmentLength = Distance(points[segment], points[segment + 1]);
    }
    const double t =
        segmentLength > 0
            ? std::clamp((wanted - segmentStart) / segmentLength, 0.0, 1.0)
            : 0.0;
    const auto& from = points[segment];
    const auto& to = points[segment + 1];
    shape[k] = {static_cast<float>(from.x + t * (to.x - from.x)),
                static_cast<float>(from.y + t * (to.y - from.y))};
  }
  return shape;
}

template StrokeShape ResampleStroke(std::span<const InkPoint>);
template StrokeShape ResampleStroke(std::span<const MedianPoint>);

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
  const double scale = radius > 1e-9 ? 1 / radius : 1;
  for (auto& shape : shapes) {
    for (auto& point : shape) {
      point = {static_cast<float>((point.x - meanX) * scale),
               static_cast<float>((point.y - meanY) * scale)};
    }
  }
}

}  // namespace modian
