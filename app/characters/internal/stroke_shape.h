// Strokes reduced to a fixed number of points, and what the matcher sums of
// them.
#pragma once

#include <array>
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
using StrokeShape = std::array<ShapePoint, kShapePoints>;

// `points` resampled at equal steps along its length, first and last point
// kept; every point is the first one when the line has no length. `points`
// must not be empty.
template <typename Point>
StrokeShape ResampleStroke(std::span<const Point> points);

// `shapes` moved and scaled together so that their points' centroid is the
// origin and their root mean square distance from it is 1; only moved when
// all points coincide. Nothing happens to no shapes.
void NormaliseShapes(std::span<StrokeShape> shapes);

}  // namespace modian
