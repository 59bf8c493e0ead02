// Strokes reduced to a fixed number of points, and what the matcher sums of
// them.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace modian {

// Every stroke, of ink or of a template, becomes this many points.
inline constexpr std::size_t kShapePoints = 8;

struct ShapePoint {
  float x;
  float y;
};
template <std::size_t Count>
using StrokeShapeOf = std::array<ShapePoint, Count>;
using StrokeShape = StrokeShapeOf<kShapePoints>;

// The distance between two points of any kind with x and y.
// Plain sqrt: hypot's care for overflow is not needed for doubles made of
// floats, and costs more than the rest of resampling.
template <typename From, typename To>
double PointDistance(const From& from, const To& to) {
  const double dx = static_cast<double>(to.x) - from.x;
  const double dy = static_cast<double>(to.y) - from.y;
  return std::sqrt(dx * dx + dy * dy);
}

// `points` resampled at `Count` equal steps along its length, first and last
// point kept; every point is the first one when the line has no length.
// `points` must not be empty.
// Two walks along the line, the first for its length, so that nothing is
// allocated: the templates resample some 110,000 strokes.
template <std::size_t Count, typename Point>
StrokeShapeOf<Count> ResampleStrokeTo(std::span<const Point> points) {
  double length = 0;
  for (std::size_t k = 1; k < points.size(); ++k) {
    length += PointDistance(points[k - 1], points[k]);
  }
  StrokeShapeOf<Count> shape;
  if (points.size() == 1 || length == 0) {
    shape.fill({static_cast<float>(points[0].x), static_cast<float>(points[0].y)});
    return shape;
  }
  std::size_t segment = 0;
  double segmentStart = 0;
  double segmentLength = PointDistance(points[0], points[1]);
  for (std::size_t k = 0; k < Count; ++k) {
    const double wanted = length * k / (Count - 1);
    while (segment + 2 < points.size() && segmentStart + segmentLength < wanted) {
      segmentStart += segmentLength;
      ++segment;
      segmentLength = PointDistance(points[segment], points[segment + 1]);
    }
    const double t =
        segmentLength > 0 ? std::clamp((wanted - segmentStart) / segmentLength, 0.0, 1.0) : 0.0;
    const auto& from = points[segment];
    const auto& to = points[segment + 1];
    shape[k] = {static_cast<float>(from.x + t * (to.x - from.x)),
                static_cast<float>(from.y + t * (to.y - from.y))};
  }
  return shape;
}

// ResampleStrokeTo the matcher's kShapePoints.
template <typename Point>
StrokeShape ResampleStroke(std::span<const Point> points) {
  return ResampleStrokeTo<kShapePoints>(points);
}

// `shapes` moved and scaled together so that their points' centroid is the
// origin and their root mean square distance from it is 1; only moved when
// all points coincide. Nothing happens to no shapes.
void NormaliseShapes(std::span<StrokeShape> shapes);

}  // namespace modian
