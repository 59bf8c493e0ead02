#include "app/characters/handwriting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/characters/internal/direction_features.h"
#include "app/characters/internal/handwriting_templates.h"
#include "app/characters/internal/shape_fit.h"
#include "app/characters/internal/stroke_assignment.h"
#include "app/characters/internal/stroke_shape.h"

namespace modian {
namespace {

// What a slip costs, in the fit's mean squared distance: a child more often
// leaves a stroke out or swaps two neighbours than writes another character
// that closely.
constexpr double kSwapCost = 0.02;
constexpr double kLeftOutCost = 0.03;
constexpr double kExtraStrokeCost = 0.04;
// Strokes in an order of the child's own cost a little, so that of two
// characters that fit as well the one written in its order comes first; a
// stroke written backwards costs a little more.
constexpr double kOwnOrderCost = 0.02;
constexpr double kBackwardsCost = 0.02;

// The recogniser works in two steps. The order-free features, compared with
// every template of about as many strokes, and the in-order fit pick a
// shortlist; its templates are then fitted with the ink's strokes paired to
// theirs whatever the order, and the better of the two fits counts. The
// features alone would not rank near characters by their strokes' shapes.
// A template's features are those of its strokes or of their chords,
// whichever are nearer the ink's: straight ink has the features of chords,
// not of the bent strokes it stands for.
constexpr std::size_t kShortlistByFeatures = 40;
constexpr std::size_t kShortlistInOrder = 20;
// How many strokes more or fewer than the ink's the features look at, and
// what a stroke of difference adds to their distance.
constexpr std::size_t kFeatureStrokeReach = 2;
constexpr std::int32_t kFeatureStrokeCost = 2000;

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

// The pair's sums, the template stroke read from its end to its start when
// `backwards`.
PointMoments PairMoments(const InkStrokeFeatures& ink,
                         const TemplateStroke& stroke, bool backwards = false) {
  PointMoments moments{ink.x, ink.y};
  const ShapePoint& start =
      backwards ? stroke.shape.back() : stroke.shape.front();
  const ShapePoint& end =
      backwards ? stroke.shape.front() : stroke.shape.back();
  if (ink.straight) {
    AddChord(moments.x, start.x, end.x, ink.x.p, ink.tx);
    AddChord(moments.y, start.y, end.y, ink.y.p, ink.ty);
    return moments;
  }
  moments.x.q = stroke.sumX;
  moments.x.qq = stroke.sumXX;
  moments.y.q = stroke.sumY;
  moments.y.qq = stroke.sumYY;
  float pqX = 0, pqY = 0;
  for (std::size_t k = 0; k < kShapePoints; ++k) {
    const ShapePoint& point =
        stroke.shape[backwards ? kShapePoints - 1 - k : k];
    pqX += ink.shape[k].x * point.x;
    pqY += ink.shape[k].y * point.y;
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

// The mean squared distances between an ink stroke's points and a template
// stroke's as they lie, the template's read forwards and backwards, its
// chord in place of it for a straight ink stroke. From the sums already
// kept, as |p|² + |q|² - 2 p·q, where a chord's are a few products.
std::pair<double, double> PlaceDistances(const InkStrokeFeatures& ink,
                                         const TemplateStroke& stroke) {
  const double inkSquares = ink.x.pp + ink.y.pp;
  if (ink.straight) {
    const auto chord = [&](const ShapePoint& start, const ShapePoint& end) {
      const double dx = end.x - start.x, dy = end.y - start.y;
      const double cross =
          start.x * ink.x.p + start.y * ink.y.p + dx * ink.tx + dy * ink.ty;
      const double squares = kPoints * (start.x * start.x + start.y * start.y) +
                             2 * (start.x * dx + start.y * dy) * kSumT +
                             (dx * dx + dy * dy) * kSumTT;
      return (inkSquares + squares - 2 * cross) / kPoints;
    };
    return {chord(stroke.shape.front(), stroke.shape.back()),
            chord(stroke.shape.back(), stroke.shape.front())};
  }
  float forwards = 0, backwards = 0;
  for (std::size_t k = 0; k < kShapePoints; ++k) {
    const ShapePoint& point = ink.shape[k];
    const ShapePoint& along = stroke.shape[k];
    const ShapePoint& against = stroke.shape[kShapePoints - 1 - k];
    forwards += point.x * along.x + point.y * along.y;
    backwards += point.x * against.x + point.y * against.y;
  }
  const double squares = inkSquares + stroke.sumXX + stroke.sumYY;
  return {(squares - 2 * forwards) / kPoints,
          (squares - 2 * backwards) / kPoints};
}

// How unlike the template `strokes` is to `ink` written in any order: each
// ink stroke paired with the template stroke nearest it in place and shape,
// forwards or backwards, as an assignment over all strokes, then the pairs
// fitted together. Strokes left over cost as a slip does.
double OrderFreeDistance(std::span<const InkStrokeFeatures> ink,
                         std::span<const TemplateStroke> strokes) {
  const std::size_t inkCount = ink.size();
  const std::size_t count = strokes.size();
  const bool inkRows = inkCount <= count;
  const std::size_t rows = inkRows ? inkCount : count;
  const std::size_t columns = inkRows ? count : inkCount;
  std::vector<double> costs(rows * columns);
  std::vector<char> backwards(inkCount * count);
  for (std::size_t i = 0; i < inkCount; ++i) {
    for (std::size_t j = 0; j < count; ++j) {
      auto [forwards, reversed] = PlaceDistances(ink[i], strokes[j]);
      reversed += kBackwardsCost;
      backwards[i * count + j] = reversed < forwards;
      costs[inkRows ? i * columns + j : j * columns + i] =
          std::min(forwards, reversed);
    }
  }
  const auto assigned = AssignRows(costs, rows, columns);
  PointMoments total;
  std::size_t reversals = 0;
  for (std::size_t row = 0; row < rows; ++row) {
    const std::size_t i = inkRows ? row : assigned[row];
    const std::size_t j = inkRows ? assigned[row] : row;
    const bool reversed = backwards[i * count + j];
    total += PairMoments(ink[i], strokes[j], reversed);
    reversals += reversed;
  }
  const double leftOver = inkRows ? (count - inkCount) * kLeftOutCost
                                  : (inkCount - count) * kExtraStrokeCost;
  return FitResidual(total, rows * kPoints) + reversals * kBackwardsCost +
         leftOver + kOwnOrderCost;
}

// The positions of the kShortlistByFeatures templates whose direction
// features are nearest the ink's, among those with about as many strokes.
std::vector<std::uint32_t> NearestByFeatures(
    const HandwritingTemplates& templates,
    std::span<const InkStrokeFeatures> ink) {
  std::vector<StrokeShape> shapes;
  shapes.reserve(ink.size());
  for (const auto& stroke : ink) shapes.push_back(stroke.shape);
  const DirectionFeatures inkFeatures = DirectionFeaturesOf(shapes);
  const std::size_t inkCount = ink.size();
  std::vector<std::pair<std::int32_t, std::uint32_t>> near;
  for (std::size_t count =
           inkCount > kFeatureStrokeReach ? inkCount - kFeatureStrokeReach : 1;
       count <= inkCount + kFeatureStrokeReach; ++count) {
    const auto difference = static_cast<std::int32_t>(
        count > inkCount ? count - inkCount : inkCount - count);
    for (const std::uint32_t position : templates.WithStrokeCount(count)) {
      const std::int32_t distance = std::min(
          FeatureDistance(inkFeatures, templates.Features(position)),
          FeatureDistance(inkFeatures, templates.ChordFeatures(position)));
      near.emplace_back(distance + difference * kFeatureStrokeCost, position);
    }
  }
  const std::size_t kept = std::min(kShortlistByFeatures, near.size());
  std::ranges::partial_sort(near, near.begin() + kept);
  std::vector<std::uint32_t> positions;
  positions.reserve(kept);
  for (std::size_t k = 0; k < kept; ++k) positions.push_back(near[k].second);
  return positions;
}

}  // namespace

std::vector<char32_t> RecogniseHandwriting(const Ink& ink, std::size_t limit) {
  // Built even for empty ink, so that a pad can have them ready when it opens.
  const auto& templates = SharedHandwritingTemplates();
  if (limit == 0) return {};
  const auto features = FeaturesOf(ink);
  if (!features || features->empty()) return {};
  const std::size_t inkCount = features->size();

  std::vector<std::pair<double, std::uint32_t>> inOrder;
  for (std::size_t count = inkCount > 1 ? inkCount - 1 : 1;
       count <= inkCount + 1; ++count) {
    for (const std::uint32_t position : templates.WithStrokeCount(count)) {
      inOrder.emplace_back(Distance(*features, templates.Strokes(position)),
                           position);
    }
  }
  // The in-order fit's best, at least as many as asked for, and the nearest
  // by features; each then counts by the better of its two fits.
  std::vector<std::uint32_t> shortlist;
  const std::size_t byOrder =
      std::min(std::max(kShortlistInOrder, limit), inOrder.size());
  std::ranges::partial_sort(inOrder, inOrder.begin() + byOrder);
  for (std::size_t k = 0; k < byOrder; ++k)
    shortlist.push_back(inOrder[k].second);
  std::ranges::copy(NearestByFeatures(templates, *features),
                    std::back_inserter(shortlist));
  std::ranges::sort(shortlist);
  shortlist.erase(std::ranges::unique(shortlist).begin(), shortlist.end());

  std::vector<std::pair<double, std::uint32_t>> scored;
  scored.reserve(shortlist.size());
  for (const std::uint32_t position : shortlist) {
    const auto strokes = templates.Strokes(position);
    double distance = OrderFreeDistance(*features, strokes);
    if (strokes.size() + 1 >= inkCount && strokes.size() <= inkCount + 1)
      distance = std::min(distance, Distance(*features, strokes));
    scored.emplace_back(distance, position);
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
