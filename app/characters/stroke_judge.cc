#include "app/characters/stroke_judge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace modian {
namespace {

struct Point {
  double x;
  double y;
};

constexpr std::size_t kSamples = 24;
using Path = std::array<Point, kSamples>;

// Mean distance from a stroke's samples to where they belong, in units of
// the 1024 square, for the stroke to count as in its place: a child's
// writing over the outline strays by some 40 to 110.
constexpr double kPlaceTolerance = 165;
// Mean distance between the two shapes, each centred and scaled to a unit
// spread: how unlike the stroke may be in itself.
constexpr double kShapeTolerance = 0.62;
// Another stroke to come fits better than the one expected.
constexpr double kBetterElsewhere = 1.0;
// A unit of shape distance, and a stroke e times as long as another, count
// as these many units of place.
constexpr double kSizeWeight = 100;
constexpr double kShapeWeight = 100;
// Short strokes (dots) are measured against this length at least, so that
// their direction and shape are not judged on a tremor.
constexpr double kShortest = 90;

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

template <typename Points>
double Length(const Points& points) {
  double length = 0;
  for (std::size_t k = 1; k < points.size(); ++k) {
    length += Distance(points[k - 1], points[k]);
  }
  return length;
}

// `points` at kSamples places evenly spaced along them; all at the first
// point when they do not move.
Path Resample(const std::vector<Point>& points) {
  Path path;
  const double length = Length(points);
  if (points.size() < 2 || length <= 0) {
    path.fill(points.empty() ? Point{0, 0} : points.front());
    return path;
  }
  const double step = length / (kSamples - 1);
  std::size_t segment = 1;
  double walked = 0;  // length up to points[segment - 1]
  for (std::size_t k = 0; k < kSamples; ++k) {
    const double at = std::min(k * step, length);
    while (segment + 1 < points.size() &&
           walked + Distance(points[segment - 1], points[segment]) < at) {
      walked += Distance(points[segment - 1], points[segment]);
      ++segment;
    }
    const Point a = points[segment - 1];
    const Point b = points[segment];
    const double piece = Distance(a, b);
    const double t = piece > 0 ? std::clamp((at - walked) / piece, 0.0, 1.0) : 0;
    path[k] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  return path;
}

double MeanDistance(const Path& a, const Path& b) {
  double sum = 0;
  for (std::size_t k = 0; k < kSamples; ++k) sum += Distance(a[k], b[k]);
  return sum / kSamples;
}

Path Reversed(Path path) {
  std::reverse(path.begin(), path.end());
  return path;
}

// `path` moved to its centre and scaled to a mean spread of 1, at least
// `shortest` long as measured.
Path Normalised(const Path& path, double shortest) {
  Point centre{0, 0};
  for (const Point& point : path) {
    centre.x += point.x / kSamples;
    centre.y += point.y / kSamples;
  }
  double spread = 0;
  for (const Point& point : path) spread += Distance(point, centre) / kSamples;
  spread = std::max(spread, shortest / 4);
  Path normalised;
  for (std::size_t k = 0; k < kSamples; ++k) {
    normalised[k] = {(path[k].x - centre.x) / spread, (path[k].y - centre.y) / spread};
  }
  return normalised;
}

// How far the written stroke is from a stroke of the character.
struct Fit {
  Point offset;         // mean of written minus data, point by point
  double placed;        // mean distance where they lie
  double placedBackwards;
  double shape;         // mean distance of their shapes, placed and sized alike
  double shapeBackwards;
  double sizes;         // how many times longer one is than the other, as a logarithm
};

Fit FitTo(const Path& written, double writtenLength, const Median& median) {
  std::vector<Point> points;
  points.reserve(median.size());
  for (const MedianPoint& point : median) points.push_back({double(point.x), double(point.y)});
  const Path path = Resample(points);
  const double shortest = std::max(kShortest, std::max(writtenLength, Length(points)) * 0.25);
  const Path shape = Normalised(path, shortest);
  const Path writtenShape = Normalised(written, shortest);
  Point offset{0, 0};
  for (std::size_t k = 0; k < kSamples; ++k) {
    offset.x += (written[k].x - path[k].x) / kSamples;
    offset.y += (written[k].y - path[k].y) / kSamples;
  }
  return {
      .offset = offset,
      .placed = MeanDistance(written, path),
      .placedBackwards = MeanDistance(Reversed(written), path),
      .shape = MeanDistance(writtenShape, shape),
      .shapeBackwards = MeanDistance(Reversed(writtenShape), shape),
      .sizes = std::abs(std::log((writtenLength + kShortest) / (Length(points) + kShortest))),
  };
}

}  // namespace

StrokeJudgement JudgeStroke(const std::vector<Median>& medians, std::size_t expected,
                            const InkStroke& written, InkPoint shift) {
  constexpr StrokeJudgement kUnlike{StrokeVerdict::kUnlike, {0, 0}};
  if (expected >= medians.size() || written.empty()) return kUnlike;
  if (!std::isfinite(shift.x) || !std::isfinite(shift.y)) shift = {0, 0};
  const double dx = std::clamp(double(shift.x), -double(kLargestShift), double(kLargestShift));
  const double dy = std::clamp(double(shift.y), -double(kLargestShift), double(kLargestShift));
  std::vector<Point> points;
  points.reserve(written.size());
  for (const InkPoint& point : written) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return kUnlike;
    points.push_back({point.x - dx, point.y - dy});
  }
  const Path path = Resample(points);
  const double length = Length(points);

  const Fit fit = FitTo(path, length, medians[expected]);
  const InkPoint offset{float(fit.offset.x + dx), float(fit.offset.y + dy)};
  // Another stroke still to come that the written one fits better, by
  // place and shape together.
  const auto likeness = [](const Fit& f) {
    return f.placed + kShapeWeight * f.shape + kSizeWeight * f.sizes;
  };
  bool otherFitsBetter = false;
  for (std::size_t other = expected + 1; other < medians.size(); ++other) {
    const Fit otherFit = FitTo(path, length, medians[other]);
    otherFitsBetter |= otherFit.shape <= kShapeTolerance && otherFit.placed <= kPlaceTolerance &&
                       likeness(otherFit) < kBetterElsewhere * likeness(fit);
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
