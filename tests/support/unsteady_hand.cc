/*
 * Rewrites stroke centre lines as a child's ink. One Distortion, drawn once per Write call, moves
 * the whole character; then each stroke gets its own Distortion about its centroid. Each stroke is
 * then resampled along its length with trimmed or extended ends, a sine sway across its direction,
 * and a small jitter per point. Every Uniform draw advances the one mt19937, so a seed reproduces
 * the output only while the calls and their order stay the same.
 */
#include "tests/support/unsteady_hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modian::test {
namespace {

struct Point {
  double x;
  double y;
};

// The affine map of a character or a stroke about `centre`.
struct Distortion {
  Point centre;
  Point offset;
  double scale;
  double turn;   // radians
  double slant;  // x moved by this part of the height above the centre

  // Slants x by the height relative to `centre`, then turns and scales about `centre`, then adds
  // `offset`. For example, (612, 612) about 512 with slant 0.1 and no turn becomes (602, 612).
  Point operator()(Point point) const {
    const double x = point.x - centre.x;
    const double y = point.y - centre.y;
    const double slanted = x - slant * y;
    const double cosine = std::cos(turn);
    const double sine = std::sin(turn);
    return {centre.x + offset.x + scale * (cosine * slanted - sine * y),
            centre.y + offset.y + scale * (sine * slanted + cosine * y)};
  }
};

double Length(const std::vector<Point>& points) {
  double length = 0;
  for (std::size_t k = 1; k < points.size(); ++k) {
    length += std::hypot(points[k].x - points[k - 1].x, points[k].y - points[k - 1].y);
  }
  return length;
}

// The point at `at` along `points`, clamped to their ends.
Point At(const std::vector<Point>& points, double at) {
  // A non-empty `points` is required. Write skips empty medians before any call here.
  if (points.size() == 1 || at <= 0) return points.front();
  for (std::size_t k = 1; k < points.size(); ++k) {
    const double piece = std::hypot(points[k].x - points[k - 1].x, points[k].y - points[k - 1].y);
    // Pieces of zero length, from repeated points, are stepped over so that t never divides by
    // zero.
    if (at <= piece && piece > 0) {
      const double t = at / piece;
      return {points[k - 1].x + (points[k].x - points[k - 1].x) * t,
              points[k - 1].y + (points[k].y - points[k - 1].y) * t};
    }
    at -= piece;
  }
  return points.back();
}

}  // namespace

double UnsteadyHand::Uniform(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random_);
}

Ink UnsteadyHand::Write(const std::vector<Median>& medians) {
  const HandEnvelope& e = envelope_;
  // 512 is the middle of the 1024 square, so the whole character turns and scales about its
  // centre.
  const Distortion character{
      .centre = {512, 512},
      .offset = {Uniform(-e.characterOffset, e.characterOffset),
                 Uniform(-e.characterOffset, e.characterOffset)},
      .scale = Uniform(e.characterScaleLow, e.characterScaleHigh),
      .turn = Uniform(-e.characterTurn, e.characterTurn),
      .slant = Uniform(-e.characterSlant, e.characterSlant),
  };
  Ink ink;
  for (const Median& median : medians) {
    std::vector<Point> points;
    for (const MedianPoint& point : median) points.push_back(character({double(point.x), double(point.y)}));
    // An empty median still yields an empty stroke, keeping one ink stroke per median in the same
    // order.
    if (points.empty()) {
      ink.emplace_back();
      continue;
    }
    // The plain average of the stroke's points, used as the stroke's own centre.
    Point centre{0, 0};
    for (const Point& point : points) {
      centre.x += point.x / points.size();
      centre.y += point.y / points.size();
    }
    // Uniform over the disc of the stroke's offsets.
    const double radius = e.strokeOffset * std::sqrt(Uniform(0, 1));
    const double direction = Uniform(0, 2 * std::numbers::pi);
    // Whether a stroke counts as a dot is judged on its length after the character distortion.
    const double turn = Length(points) < kDotLength ? e.dotTurn : e.strokeTurn;
    const Distortion own{
        .centre = centre,
        .offset = {radius * std::cos(direction), radius * std::sin(direction)},
        .scale = std::exp(Uniform(std::log(e.strokeScaleLow), std::log(e.strokeScaleHigh))),
        .turn = Uniform(-turn, turn),
        .slant = 0,
    };
    for (Point& point : points) point = own(point);

    // Ends cut short or drawn on, then points at uneven steps with a slow
    // wobble across the way.
    const double length = Length(points);
    // A negative draw starts before the first point, and a positive one cuts the start short. The
    // end works the same way.
    const double begin = Uniform(-0.05, 0.05) * length;
    const double end = length - Uniform(-0.05, 0.05) * length;
    // Short strokes sway less. For a length of 200 the cap is 4 + 9 = 13, and from about 578 up it
    // is the envelope's wobble.
    const double amplitude = std::min(e.wobble, 4 + length * 0.045);
    const double waves = Uniform(0.5, 2.5);
    const double phase = Uniform(0, 2 * std::numbers::pi);
    InkStroke stroke;
    // Steps of 5 to 24 units give uneven spacing. Because `clamped` never passes `end`, the last
    // point always lands exactly at `end`.
    for (double at = begin;; at += Uniform(5, 24)) {
      const double clamped = std::min(at, end);
      const double along = length > 0 ? clamped / length : 0;
      Point point;
      if (clamped < 0) {
        // Drawn on before the start, straight back along the first piece.
        const Point first = points.front();
        const Point second = points.size() > 1 ? points[1] : first;
        // The 1e-9 floor keeps a one-point stroke from dividing by zero.
        const double piece = std::max(1e-9, std::hypot(second.x - first.x, second.y - first.y));
        point = {first.x + (second.x - first.x) * clamped / piece,
                 first.y + (second.y - first.y) * clamped / piece};
      } else if (clamped > length) {
        const Point last = points.back();
        const Point before = points.size() > 1 ? points[points.size() - 2] : last;
        const double piece = std::max(1e-9, std::hypot(last.x - before.x, last.y - before.y));
        point = {last.x + (last.x - before.x) * (clamped - length) / piece,
                 last.y + (last.y - before.y) * (clamped - length) / piece};
      } else {
        point = At(points, clamped);
      }
      const double wobble = amplitude * std::sin(phase + waves * 2 * std::numbers::pi * along);
      // The local direction is taken from points 8 units ahead and behind, clamped to the path.
      // The sway is then applied along its normal (-dy, dx).
      const Point ahead = At(points, std::clamp(clamped + 8, 0.0, length));
      const Point behind = At(points, std::clamp(clamped - 8, 0.0, length));
      const double dx = ahead.x - behind.x;
      const double dy = ahead.y - behind.y;
      const double norm = std::hypot(dx, dy);
      if (norm > 0) {
        point.x += -dy / norm * wobble;
        point.y += dx / norm * wobble;
      }
      stroke.push_back({float(point.x + Uniform(-2, 2)), float(point.y + Uniform(-2, 2))});
      if (clamped >= end) break;
    }
    ink.push_back(std::move(stroke));
  }
  return ink;
}

// Subtracting `offset` puts the stroke back in its place. Adding one random direction at
// `distance` then leaves every point moved by the same amount.
InkStroke UnsteadyHand::Shifted(InkStroke stroke, InkPoint offset, double distance) {
  const double direction = Uniform(0, 2 * std::numbers::pi);
  for (InkPoint& point : stroke) {
    point.x += float(distance * std::cos(direction)) - offset.x;
    point.y += float(distance * std::sin(direction)) - offset.y;
  }
  return stroke;
}

InkStroke Reversed(InkStroke stroke) {
  std::reverse(stroke.begin(), stroke.end());
  return stroke;
}

}  // namespace modian::test
