#include "app/characters/stroke_judge.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "app/characters/internal/stroke_shape.h"

namespace modian {
namespace {

constexpr std::size_t kSamples = 24;
using Path = StrokeShapeOf<kSamples>;

// How far a stroke may lie from its place, in units of the 1024 square, as
// the distance of its centre from where it belongs once the child's writing
// so far is allowed for. A teacher accepts a quarter of the square in 描红
// and 默写; 40 % of it is nowhere near. The line between lies halfway.
constexpr double kPlaceTolerance = 330;
// Mean distance between the two shapes, each centred and scaled to a unit
// spread: how unlike the stroke may be in itself. A line turned by 20
// degrees lies 0.35 from itself; a 横 for a 竖 lies 1.4 from it.
constexpr double kShapeTolerance = 0.66;
// How many times longer or shorter than the model a stroke may be, as a
// logarithm: up to about twice, or half, of it.
constexpr double kSizeTolerance = 0.69;
// A unit of shape distance, and a stroke e times as long as another, count
// as these many units of place.
constexpr double kSizeWeight = 100;
constexpr double kShapeWeight = 100;
// Another stroke must fit the written one better than the expected stroke
// by a clear margin, in units of place, for the stroke to be taken for it:
// order is what the practice teaches, so a near tie goes to the expected
// stroke. The margin is this part of the distance between the two strokes'
// places, and at most kClearMargin: two strokes side by side (the 横 of 春)
// are told apart by less than two strokes far apart.
constexpr double kClearMargin = 60;
constexpr double kMarginShare = 0.4;
// Short strokes (dots) are measured against this length at least, so that
// their direction and shape are not judged on a tremor.
constexpr double kShortest = 150;
// Lengths are compared with this added to both, so that a dot's tremor does
// not make it twice as long.
constexpr double kSizeFloor = 60;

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

ShapePoint Centre(const Path& path) {
  double x = 0;
  double y = 0;
  for (const ShapePoint& point : path) {
    x += point.x / double(kSamples);
    y += point.y / double(kSamples);
  }
  return {float(x), float(y)};
}

// `path` moved to its centre and scaled to a mean spread of 1, at least
// `shortest` long as measured.
Path Normalised(const Path& path, double shortest) {
  const ShapePoint centre = Centre(path);
  double spread = 0;
  for (const ShapePoint& point : path) spread += PointDistance(point, centre) / kSamples;
  spread = std::max(spread, shortest / 4);
  Path normalised;
  for (std::size_t k = 0; k < kSamples; ++k) {
    normalised[k] = {float((path[k].x - centre.x) / spread), float((path[k].y - centre.y) / spread)};
  }
  return normalised;
}

// How the written stroke compares with a stroke of the character.
struct Fit {
  ShapePoint centre;  // of the stroke
  InkPoint offset;  // from the stroke's centre to the written one's
  double distance;  // the length of the offset
  double shape;     // mean distance of their shapes, placed and sized alike
  double shapeBackwards;
  double sizes;     // how many times longer one is than the other, as a logarithm

  bool LooksLike() const { return shape <= kShapeTolerance && sizes <= kSizeTolerance; }
  bool InPlace() const { return distance <= kPlaceTolerance; }
  // Lower is likelier, in units of place.
  double Likeness() const { return distance + kShapeWeight * shape + kSizeWeight * sizes; }
};

// `median` must not be empty.
Fit FitTo(const Path& written, double writtenLength, const Median& median) {
  const Path path = ResampleStrokeTo<kSamples>(std::span<const MedianPoint>(median));
  const double medianLength = Length(median);
  const double shortest = std::max(kShortest, std::max(writtenLength, medianLength) * 0.25);
  const Path shape = Normalised(path, shortest);
  const Path writtenShape = Normalised(written, shortest);
  const ShapePoint from = Centre(path);
  const ShapePoint to = Centre(written);
  const InkPoint offset{to.x - from.x, to.y - from.y};
  return {
      .centre = from,
      .offset = offset,
      .distance = std::hypot(double(offset.x), double(offset.y)),
      .shape = MeanDistance(writtenShape, shape),
      .shapeBackwards = MeanDistance(Reversed(writtenShape), shape),
      .sizes = std::abs(std::log((writtenLength + kSizeFloor) / (medianLength + kSizeFloor))),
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
  // Whether stroke `other` fits the written one clearly better than the
  // expected stroke does, by place and shape together.
  const auto fitsClearlyBetter = [&](std::size_t other) {
    if (medians[other].empty()) return false;
    const Fit otherFit = FitTo(path, length, medians[other]);
    if (!otherFit.LooksLike() || !otherFit.InPlace()) return false;
    const double margin = std::min(kClearMargin, kMarginShare * PointDistance(fit.centre, otherFit.centre));
    return !fit.LooksLike() || otherFit.Likeness() + margin < fit.Likeness();
  };
  bool laterFitsBetter = false;
  for (std::size_t other = expected + 1; other < medians.size() && !laterFitsBetter; ++other) {
    laterFitsBetter = fitsClearlyBetter(other);
  }
  // A stroke written over one the child has written already is out of its
  // place, however near the expected stroke that lies.
  bool earlierFitsBetter = false;
  for (std::size_t other = 0; other < expected && !earlierFitsBetter; ++other) {
    earlierFitsBetter = fitsClearlyBetter(other);
  }

  const auto verdict = [&] {
    if (laterFitsBetter) return StrokeVerdict::kOutOfOrder;
    if (std::min(fit.shape, fit.shapeBackwards) > kShapeTolerance || fit.sizes > kSizeTolerance) {
      return StrokeVerdict::kUnlike;
    }
    if (fit.shapeBackwards < fit.shape) return StrokeVerdict::kBackwards;
    if (!fit.InPlace() || earlierFitsBetter) return StrokeVerdict::kMisplaced;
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
