#include "app/characters/handwriting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "app/characters/internal/handwriting_templates.h"
#include "app/characters/internal/shape_fit.h"
#include "app/characters/internal/stroke_shape.h"

namespace modian {
namespace {

// What a slip costs, in the fit's mean squared distance: a child more often
// leaves a stroke out or swaps two neighbours than writes another character
// that closely.
constexpr double kSwapCost = 0.02;
constexpr double kLeftOutCost = 0.03;
constexpr double kExtraStrokeCost = 0.04;

// An ink stroke no point of which strays from its chord by more than this
// share of the chord's length is taken as a straight line, and is matched
// against the chords of the templates' strokes: a hurried child writes a
// bent stroke straight from its start to its end.
constexpr double kStraightness = 0.1;

constexpr double kPoints = kShapePoints;
// Sums of t and t² over the points of a chord, t going 0..1 in equal steps.
constexpr double kSumT = kPoints / 2;
constexpr double kSumTT = kPoints * (2 * kPoints - 1) / (6 * (kPoints - 1));

struct InkStrokeFeatures {
  StrokeShape shape;
  AxisMoments x, y;  // the ink's side only: p and pp
  double tx, ty;     // sums of t·p, t as along a chord
  bool straight;
};

bool IsStraight(const StrokeShape& shape) {
  const double dx = shape.back().x - shape.front().x;
  const double dy = shape.back().y - shape.front().y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return true;
  for (const auto& point : shape) {
    const double away = std::abs((point.x - shape.front().x) * dy -
                                 (point.y - shape.front().y) * dx) /
                        length;
    if (away > kStraightness * length) return false;
  }
  return true;
}

// The features of the strokes of `ink` that hold points; nullopt when a
// coordinate is not finite.
std::optional<std::vector<InkStrokeFeatures>> FeaturesOf(const Ink& ink) {
  std::vector<StrokeShape> shapes;
  for (const auto& stroke : ink) {
    if (stroke.empty()) continue;
    for (const auto& point : stroke) {
      if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return std::nullopt;
    }
    shapes.push_back(ResampleStroke(std::span<const InkPoint>(stroke)));
  }
  NormaliseShapes(shapes);
  std::vector<InkStrokeFeatures> features;
  features.reserve(shapes.size());
  for (const auto& shape : shapes) {
    InkStrokeFeatures& stroke = features.emplace_back(
        InkStrokeFeatures{shape, {}, {}, 0, 0, IsStraight(shape)});
    for (std::size_t k = 0; k < kShapePoints; ++k) {
      const double t = k / (kPoints - 1);
      const auto& point = shape[k];
      stroke.x.p += point.x;
      stroke.x.pp += point.x * point.x;
      stroke.y.p += point.y;
      stroke.y.pp += point.y * point.y;
      stroke.tx += t * point.x;
      stroke.ty += t * point.y;
    }
  }
  return features;
}

// The template's side along one axis when matched as a chord from a to b.
void AddChord(AxisMoments& axis, double a, double b, double inkSum,
              double inkSumT) {
  const double d = b - a;
  axis.q = kPoints * a + d * kSumT;
  axis.qq = kPoints * a * a + 2 * a * d * kSumT + d * d * kSumTT;
  axis.pq = a * inkSum + d * inkSumT;
}

PointMoments PairMoments(const InkStrokeFeatures& ink,
                         const TemplateStroke& stroke) {
  PointMoments moments{ink.x, ink.y};
  if (ink.straight) {
    AddChord(moments.x, stroke.shape.front().x, stroke.shape.back().x, ink.x.p,
             ink.tx);
    AddChord(moments.y, stroke.shape.front().y, stroke.shape.back().y, ink.y.p,
             ink.ty);
    return moments;
  }
  moments.x.q = stroke.sumX;
  moments.x.qq = stroke.sumXX;
  moments.y.q = stroke.sumY;
  moments.y.qq = stroke.sumYY;
  float pqX = 0, pqY = 0;
  for (std::size_t k = 0; k < kShapePoints; ++k) {
    pqX += ink.shape[k].x * stroke.shape[k].x;
    pqY += ink.shape[k].y * stroke.shape[k].y;
  }
  moments.x.pq = pqX;
  moments.y.pq = pqY;
  return moments;
}

// How unlike the template `strokes` is to `ink`, with one slip allowed: the
// strokes in order, two neighbours swapped, one template stroke left out or
// one ink stroke too many. The stroke counts differ by at most 1.
double Distance(std::span<const InkStrokeFeatures> ink,
                std::span<const TemplateStroke> strokes) {
  const std::size_t inkCount = ink.size();
  const std::size_t count = strokes.size();
  const auto pair = [&](std::size_t inkStroke, std::size_t templateStroke) {
    return PairMoments(ink[inkStroke], strokes[templateStroke]);
  };
  double best = std::numeric_limits<double>::infinity();

  if (count == inkCount) {
    std::vector<PointMoments> inOrder(count);
    PointMoments total;
    for (std::size_t k = 0; k < count; ++k) total += inOrder[k] = pair(k, k);
    const double points = count * kPoints;
    best = FitResidual(total, points);
    for (std::size_t k = 0; k + 1 < count; ++k) {
      PointMoments swapped = total;
      swapped -= inOrder[k];
      swapped -= inOrder[k + 1];
      swapped += pair(k, k + 1);
      swapped += pair(k + 1, k);
      best = std::min(best, FitResidual(swapped, points) + kSwapCost);
    }
    return best;
  }

  // With one stroke fewer on one side, the strokes before the gap pair in
  // place and those after it pair one along.
  const bool leftOut = count == inkCount + 1;
  const std::size_t pairs = std::min(count, inkCount);
  std::vector<PointMoments> before(pairs + 1), after(pairs + 1);
  for (std::size_t k = 0; k < pairs; ++k) {
    before[k + 1] = before[k];
    before[k + 1] += pair(k, k);
  }
  for (std::size_t k = pairs; k-- > 0;) {
    after[k] = after[k + 1];
    after[k] += leftOut ? pair(k, k + 1) : pair(k + 1, k);
  }
  const double cost = leftOut ? kLeftOutCost : kExtraStrokeCost;
  for (std::size_t gap = 0; gap <= pairs; ++gap) {
    PointMoments total = before[gap];
    total += after[gap];
    best = std::min(best, FitResidual(total, pairs * kPoints) + cost);
  }
  return best;
}

}  // namespace

std::vector<char32_t> RecogniseHandwriting(const Ink& ink, std::size_t limit) {
  // Built even for empty ink, so that a pad can have them ready when it opens.
  const auto& templates = SharedHandwritingTemplates();
  if (limit == 0) return {};
  const auto features = FeaturesOf(ink);
  if (!features || features->empty()) return {};
  const std::size_t inkCount = features->size();

  std::vector<std::pair<double, std::uint32_t>> scored;
  for (std::size_t count = inkCount > 1 ? inkCount - 1 : 1;
       count <= inkCount + 1; ++count) {
    for (const std::uint32_t position : templates.WithStrokeCount(count)) {
      scored.emplace_back(Distance(*features, templates.Strokes(position)),
                          position);
    }
  }
  const std::size_t kept = std::min(limit, scored.size());
  std::ranges::partial_sort(scored, scored.begin() + kept);
  std::vector<char32_t> candidates;
  candidates.reserve(kept);
  for (std::size_t k = 0; k < kept; ++k)
    candidates.push_back(templates.Character(scored[k].second));
  return candidates;
}

}  // namespace modian
