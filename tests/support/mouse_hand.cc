/*
 * Turns stroke centre lines into synthetic mouse ink. Write places the whole character with one
 * random offset, scale and turn. It then moves, sizes, turns and jitters each stroke, adds a
 * landing hook and a lifting overshoot, and runs a Catmull-Rom curve through the points. Finally
 * it samples that curve in time along its arc length. All randomness comes from the one seeded
 * generator through Uniform, so the same seed and medians give the same ink.
 */
#include "tests/support/mouse_hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modian::test {
namespace {

struct Point {
  double x;
  double y;
};

Point Lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The centripetal-free, uniform Catmull-Rom curve through `points`, at
// `perPiece` points between each two of them.
std::vector<Point> CurveThrough(const std::vector<Point>& points, int perPiece) {
  // Fewer than two points make no piece, so they come back unchanged.
  if (points.size() < 2) return points;
  std::vector<Point> curve;
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    // At either end the missing neighbour is the end point itself, so the first and last pieces
    // still begin and end on their points.
    const Point p0 = points[k == 0 ? 0 : k - 1];
    const Point p1 = points[k];
    const Point p2 = points[k + 1];
    const Point p3 = points[std::min(k + 2, points.size() - 1)];
    for (int step = 0; step < perPiece; ++step) {
      // t runs from 0 up to (perPiece-1)/perPiece, so each piece starts on p1 and the next piece
      // supplies p2; with 12 per piece, t steps by 1/12.
      const double t = double(step) / perPiece;
      const double t2 = t * t;
      const double t3 = t2 * t;
      const auto blend = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                      (-a + 3 * b - 3 * c + d) * t3);
      };
      curve.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  // The pieces never reach t = 1, so the last point is added once here to close the curve on it.
  curve.push_back(points.back());
  return curve;
}

// The point `at` along `curve`, whose running lengths are `lengths`.
Point Along(const std::vector<Point>& curve, const std::vector<double>& lengths, double at) {
  // lengths starts at 0 and never decreases. upper_bound finds the first sample beyond at, and the
  // point lies on the segment just before it. For example, with lengths {0, 10, 25} and at 15, k
  // is 2 and t is 5/15.
  const auto after = std::upper_bound(lengths.begin(), lengths.end(), at);
  if (after == lengths.begin()) return curve.front();
  if (after == lengths.end()) return curve.back();
  const std::size_t k = std::size_t(after - lengths.begin());
  const double piece = lengths[k] - lengths[k - 1];
  // A zero-length segment from repeated points gives its start rather than dividing by zero.
  return Lerp(curve[k - 1], curve[k], piece > 0 ? (at - lengths[k - 1]) / piece : 0);
}

}  // namespace

double MouseHand::Uniform(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random_);
}

Ink MouseHand::Write(const std::vector<Median>& medians) {
  // About 400 pixels to the square of 1024 units.
  constexpr double kPixel = 1024.0 / 400;
  const Point characterOffset{Uniform(-80, 80), Uniform(-80, 80)};
  const double characterScale = Uniform(0.8, 1.2);
  const double characterTurn = Uniform(-0.08, 0.08);
  Ink ink;
  for (const Median& median : medians) {
    // An empty median still yields an empty stroke, so the ink keeps one stroke for each median.
    if (median.empty()) {
      ink.emplace_back();
      continue;
    }
    std::vector<Point> points;
    Point centre{0, 0};
    for (const MedianPoint& point : median) {
      const double x = point.x - 512.0;
      const double y = point.y - 512.0;
      const Point placed{512 + characterOffset.x +
                             characterScale * (x * std::cos(characterTurn) - y * std::sin(characterTurn)),
                         512 + characterOffset.y +
                             characterScale * (x * std::sin(characterTurn) + y * std::cos(characterTurn))};
      points.push_back(placed);
      // Dividing each point by the count as it is added sums to the mean of the placed points.
      centre.x += placed.x / median.size();
      centre.y += placed.y / median.size();
    }
    double length = 0;
    for (std::size_t k = 1; k < points.size(); ++k) length += Distance(points[k - 1], points[k]);

    // The stroke moved, sized and turned about its centre, each point then
    // jittered by a part of the stroke's length.
    const double radius = 140 * std::sqrt(Uniform(0, 1));
    const double direction = Uniform(0, 2 * std::numbers::pi);
    const double scale = Uniform(0.68, 1.45);
    // Strokes shorter than 150 units may turn further.
    const double turn = length < 150 ? Uniform(-0.5, 0.5) : Uniform(-0.3, 0.3);
    // A 100-unit stroke gets 0.06*100+4 = 10 units of jitter; strokes of 350 units or more are
    // capped at 25.
    const double jitter = std::min(25.0, 0.06 * length + 4);
    for (Point& point : points) {
      const double x = (point.x - centre.x) * scale;
      const double y = (point.y - centre.y) * scale;
      point = {centre.x + radius * std::cos(direction) + x * std::cos(turn) - y * std::sin(turn) +
                   Uniform(-jitter, jitter),
               centre.y + radius * std::sin(direction) + x * std::sin(turn) + y * std::cos(turn) +
                   Uniform(-jitter, jitter)};
    }
    // A single point would give the overshoot no direction and the curve no piece, so a second
    // point is added 3 units off.
    if (points.size() == 1) points.push_back({points[0].x + 3, points[0].y + 3});

    // A hook where the pen lands: it touches down a little off and comes
    // round to the start.
    const double landing = Uniform(0, 2 * std::numbers::pi);
    const double hook = Uniform(4, 22);
    points.insert(points.begin(), Point{points.front().x + hook * std::cos(landing),
                                   points.front().y + hook * std::sin(landing)});
    // An overshoot where it lifts, along the last piece.
    const Point last = points.back();
    const Point before = points[points.size() - 2];
    // The floor keeps the division finite when the last two points coincide.
    const double piece = std::max(1e-9, Distance(before, last));
    const double overshoot = Uniform(0, 0.1) * std::max(length, 60.0);
    points.push_back(Point{last.x + (last.x - before.x) / piece * overshoot,
                      last.y + (last.y - before.y) / piece * overshoot});

    const std::vector<Point> curve = CurveThrough(points, 12);
    std::vector<double> lengths{0};
    for (std::size_t k = 1; k < curve.size(); ++k) lengths.push_back(lengths.back() + Distance(curve[k - 1], curve[k]));
    const double total = lengths.back();

    // A minimum-jerk pace: slow at both ends, fastest midway; read every 8 ms.
    const double duration = std::clamp(120 + total * Uniform(0.5, 1.1), 90.0, 1400.0);
    InkStroke stroke;
    for (double time = 0;; time += 8 * Uniform(0.8, 1.25)) {
      const double s = std::min(time / duration, 1.0);
      // 10s³−15s⁴+6s⁵ goes from 0 to 1 with zero speed and acceleration at both ends; at s = 0.5
      // it gives 0.5.
      const double progress = 10 * std::pow(s, 3) - 15 * std::pow(s, 4) + 6 * std::pow(s, 5);
      const Point point = Along(curve, lengths, progress * total);
      const InkPoint read{float(std::round(point.x / kPixel) * kPixel),
                          float(std::round(point.y / kPixel) * kPixel)};
      // Samples that round to the same pixel as the last one are dropped, as a mouse reports only
      // movement.
      if (stroke.empty() || stroke.back().x != read.x || stroke.back().y != read.y) stroke.push_back(read);
      // The break comes after the push, so the last sample kept is the curve's end.
      if (s >= 1) break;
    }
    // A stroke that never left one pixel gets a second point one pixel to the right, so it does
    // not come out as a lone tap.
    if (stroke.size() == 1) stroke.push_back({stroke[0].x + float(kPixel), stroke[0].y});
    ink.push_back(std::move(stroke));
  }
  return ink;
}

}  // namespace modian::test
