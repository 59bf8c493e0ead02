#include "app/characters/stroke_judge.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "app/characters/internal/stroke_shape.h"

namespace modian {
namespace {

constexpr std::size_t kSamples = 24;
using Path = StrokeShapeOf<kSamples>;

// Mean distance from a stroke's samples to where they belong, in units of
// the 1024 square, for the stroke to count as in its place: a child's
// writing over the outline strays by some 40 to 110.
constexpr double kPlaceTolerance = 165;
// Mean distance between the two shapes, each centred and scaled to a unit
// spread: how unlike the stroke may be in itself.
constexpr double kShapeTolerance = 0.62;
// A unit of shape distance, and a stroke e times as long as another, count
// as these many units of place.
constexpr double kSizeWeight = 100;
constexpr double kShapeWeight = 100;
// Short strokes (dots) are measured against this length at least, so that
// their direction and shape are not judged on a tremor.
constexpr double kShortest = 90;

template <typename Points>
double Length(const Points& points) {
  double length = 0;
  for (std::size_t k = 1; k < points.size(); ++k) length += PointDistance(points[k - 1], points[k]);
  return length;
}

double MeanDistance(const Path& a, const Path& b) {
  double sum = 0;
  for (std::size_t k = 0; k < kSamples; ++k) sum += PointDistance(a[k], b[k]);
  return sum / kSamples;
}

Path Reversed(Path path) {
  std::reverse(path.begin(), path.end());
  return path;
}

// `path` moved to its centre and scaled to a mean spread of 1, at least
// `shortest` long as measured.
Path Normalised(const Path& path, double shortest) {
  struct {
    double x = 0;
    double y = 0;
  } centre;
  for (const ShapePoint& point : path) {
    centre.x += point.x / double(kSamples);
    centre.y += point.y / double(kSamples);
  }
  double spread = 0;
  for (const ShapePoint& point : path) spread += PointDistance(point, centre) / kSamples;
  spread = std::max(spread, shortest / 4);
  Path normalised;
  for (std::size_t k = 0; k < kSamples; ++k) {
    normalised[k] = {float((path[k].x - centre.x) / spread), float((path[k].y - centre.y) / spread)};
  }
  return normalised;
}

// How far the written stroke is from a stroke of the character.
struct Fit {
  InkPoint offset;      // mean of written minus data, point by point
  double placed;        // mean distance where they lie
  double placedBackwards;
  double shape;         // mean distance of their shapes, placed and sized alike
  double shapeBackwards;
  double sizes;         // how many times longer one is than the other, as a logarithm
};

// `median` must not be empty.
Fit FitTo(const Path& written, double writtenLength, const Median& median) {
  const Path path = ResampleStrokeTo<kSamples>(std::span<const MedianPoint>(median));
  const double medianLength = Length(median);
  const double shortest = std::max(kShortest, std::max(writtenLength, medianLength) * 0.25);
  const Path shape = Normalised(path, shortest);
  const Path writtenShape = Normalised(written, shortest);
  double offsetX = 0;
  double offsetY = 0;
  for (std::size_t k = 0; k < kSamples; ++k) {
    offsetX += (double(written[k].x) - path[k].x) / kSamples;
    offsetY += (double(written[k].y) - path[k].y) / kSamples;
  }
  return {
      .offset = {float(offsetX), float(offsetY)},
      .placed = MeanDistance(written, path),
      .placedBackwards = MeanDistance(Reversed(written), path),
      .shape = MeanDistance(writtenShape, shape),
      .shapeBackwards = MeanDistance(Reversed(writtenShape), shape),
      .sizes = std::abs(std::log((writtenLength + kShortest) / (medianLength + kShortest))),
  };
}

}  // namespace

StrokeJudgement JudgeStroke(const std::vector<Median>& medians, std::size_t expected,
                            const InkStroke& written, InkPoint shift) {
  constexpr StrokeJudgement kUnlike{StrokeVerdict::kUnlike, {0, 0}};
  if (expected >= medians.size() || medians[expected].empty() || written.empty()) return kUnlike;
  if (!std::isfinite(shift.x) || !std::isfinite(shift.y)) shift = {0, 0};
  const double dx = std::clamp(double(shift.x), -double(kLargestShift), double(kLargestShift));
  const double dy = std::clamp(double(shift.y), -double(kLargestShift), double(kLargestShift));
  InkStroke placed;
  placed.reserve(written.size());
  for (const InkPoint& point : written) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return kUnlike;
    placed.push_back({float(point.x - dx), float(point.y - dy)});
  }
  const Path path = ResampleStrokeTo<kSamples>(std::span<const InkPoint>(placed));
  const double length = Length(placed);

  const Fit fit = FitTo(path, length, medians[expected]);
  const InkPoint offset{float(fit.offset.x + dx), float(fit.offset.y + dy)};
  // Another stroke still to come that the written one fits better, by
  // place and shape together.
  const auto likeness = [](const Fit& f) {
    return f.placed + kShapeWeight * f.shape + kSizeWeight * f.sizes;
  };
  bool otherFitsBetter = false;
  for (std::size_t other = expected + 1; other < medians.size(); ++other) {
    if (medians[other].empty()) continue;
    const Fit otherFit = FitTo(path, length, medians[other]);
    otherFitsBetter |= otherFit.shape <= kShapeTolerance && otherFit.placed <= kPlaceTolerance &&
                       likeness(otherFit) < likeness(fit);
  }

  const auto verdict = [&] {
    if (otherFitsBetter) return StrokeVerdict::kOutOfOrder;
    if (std::min(fit.shape, fit.shapeBackwards) > kShapeTolerance) return StrokeVerdict::kUnlike;
    if (fit.shapeBackwards < fit.shape) return StrokeVerdict::kBackwards;
    if (fit.placed > kPlaceTolerance) return StrokeVerdict::kMisplaced;
    return StrokeVerdict::kAccepted;
  };
  return {verdict(), offset};
}

std::string_view VerdictName(StrokeVerdict verdict) {
  switch (verdict) {
    case StrokeVerdict::kAccepted: return "accepted";
    case StrokeVerdict::kBackwards: return "backwards";
    case StrokeVerdict::kOutOfOrder: return "out-of-order";
    case StrokeVerdict::kMisplaced: return "misplaced";
    case StrokeVerdict::kUnlike: return "unlike";
  }
  return "unlike";
}

}  // namespace modian
