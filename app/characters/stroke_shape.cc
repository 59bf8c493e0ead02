#include "app/characters/internal/stroke_shape.h"

#include <algorithm>
#include <cmath>

#include "app/characters/ink.h"
#include "app/characters/stroke_medians.h"

namespace modian {

template <typename Point>
StrokeShape ResampleStroke(std::span<const Point> points) {
  std::vector<double> along(points.size(), 0.0);
  for (std::size_t k = 1; k < points.size(); ++k) {
    along[k] = along[k - 1] +
               std::hypot(static_cast<double>(points[k].x) - points[k - 1].x,
                          static_cast<double>(points[k].y) - points[k - 1].y);
  }
  const double length = along.back();
  StrokeShape shape;
  std::size_t segment = 0;
  for (std::size_t k = 0; k < kShapePoints; ++k) {
    const double wanted = length * k / (kShapePoints - 1);
    while (segment + 2 < points.size() && along[segment + 1] < wanted)
      ++segment;
    if (points.size() == 1 || length == 0) {
      shape[k] = {static_cast<float>(points[0].x),
                  static_cast<float>(points[0].y)};
      continue;
    }
    const double span = along[segment + 1] - along[segment];
    const double t =
        span > 0 ? std::clamp((wanted - along[segment]) / span, 0.0, 1.0) : 0.0;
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
    for (const auto& point : shape)
      spread += std::pow(point.x - meanX, 2) + std::pow(point.y - meanY, 2);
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
