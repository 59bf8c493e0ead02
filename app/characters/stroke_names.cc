#include "app/characters/stroke_names.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace modian {
namespace {

struct Move {
  double dx = 0;
  double dy = 0;
  double Length() const { return std::hypot(dx, dy); }
  // Degrees from rightwards, growing clockwise (y grows downwards): 90 is
  // straight down, -90 straight up, ±180 leftwards.
  double Angle() const { return std::atan2(dy, dx) * 180 / std::numbers::pi; }
};

// The smaller angle between two directions, 0 to 180 degrees.
double Turn(const Move& a, const Move& b) {
  const double turn = std::fabs(a.Angle() - b.Angle());
  return turn > 180 ? 360 - turn : turn;
}

double DistanceToLine(MedianPoint p, MedianPoint a, MedianPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return std::hypot(p.x - a.x, p.y - a.y);
  return std::fabs(dx * (a.y - p.y) - dy * (a.x - p.x)) / length;
}

// Marks the points of median[first..last] that the line between its ends
// strays furthest from, while it strays by more than `tolerance`
// (Ramer-Douglas-Peucker).
void KeepCorners(const Median& median, std::size_t first, std::size_t last,
                 double tolerance, std::vector<bool>& kept) {
  double furthest = 0;
  std::size_t at = first;
  for (std::size_t k = first + 1; k < last; ++k) {
    const double distance =
        DistanceToLine(median[k], median[first], median[last]);
    if (distance > furthest) furthest = distance, at = k;
  }
  if (furthest <= tolerance) return;
  kept[at] = true;
  KeepCorners(median, first, at, tolerance, kept);
  KeepCorners(median, at, last, tolerance, kept);
}

// Joins neighbouring moves that go nearly the same way.
void JoinStraight(std::vector<Move>& moves) {
  std::vector<Move> joined;
  for (const Move& move : moves) {
    if (!joined.empty() && Turn(joined.back(), move) < 28) {
      joined.back().dx += move.dx;
      joined.back().dy += move.dy;
    } else {
      joined.push_back(move);
    }
  }
  moves = std::move(joined);
}

// The stroke as a few straight moves: its corners found, and neighbouring
// moves that go nearly the same way joined.
std::vector<Move> MovesOf(const Median& median) {
  Median points;
  for (const MedianPoint& point : median) {
    if (points.empty() || !(points.back() == point)) points.push_back(point);
  }
  if (points.size() < 2) return {};
  std::vector<bool> kept(points.size(), false);
  kept.front() = kept.back() = true;
  KeepCorners(points, 0, points.size() - 1, 22, kept);
  std::vector<Move> moves;
  MedianPoint from = points.front();
  for (std::size_t k = 1; k < points.size(); ++k) {
    if (!kept[k]) continue;
    const Move move{double(points[k].x - from.x), double(points[k].y - from.y)};
    from = points[k];
    moves.push_back(move);
  }
  JoinStraight(moves);
  return moves;
}

// The way a move goes: Heng (rightwards), Ti (up and right), Shu (down),
// Pie (down and left, or left), Na (down and right), or Up (up or up and left).
enum class Way { kHeng, kTi, kShu, kPie, kNa, kUp };

Way WayOf(const Move& move) {
  const double angle = move.Angle();
  // A long 横 may rise as steeply as a short 提.
  const double steepest = move.Length() < 400 ? -18 : -30;
  if (angle >= steepest && angle < 25) return Way::kHeng;
  if (angle >= 25 && angle < 68) return Way::kNa;
  if (angle >= 68 && angle < 112) return Way::kShu;
  if (angle >= 112 || angle < -150) return Way::kPie;
  if (angle >= -80 && angle < steepest) return Way::kTi;
  return Way::kUp;
}

char Letter(Way way) {
  switch (way) {
    case Way::kHeng: return 'H';
    case Way::kTi: return 'T';
    case Way::kShu: return 'S';
    case Way::kPie: return 'P';
    case Way::kNa: return 'N';
    case Way::kUp: return 'U';
  }
  return '?';
}

// A hook: a short last move turning back sharply, leftwards or upwards.
bool IsHook(const Move& hook, const Move& before, double total) {
  const double angle = hook.Angle();
  // A 横折's short down stroke leans less than a 横钩's hook, and its
  // bottom may run out a little leftwards, flatter than a hook.
  if (std::fabs(angle) > 160 && hook.Length() < 90) return false;
  const bool backwards = (angle >= 125 && angle < 160) || angle <= -62;
  return backwards && Turn(before, hook) > 60 && hook.Length() < 0.3 * total &&
         hook.Length() < 230;
}

// The name of a stroke of one straight move.
std::string_view NameOfOneMove(const Move& move, bool ledIn) {
  const double length = move.Length();
  switch (WayOf(move)) {
    // A 横 rises or lies flat; one falling to the right is a short dot or a
    // 捺 laid flat (父 on top).
    case Way::kHeng:
      if (move.Angle() > 12 && length < 130) return "点";
      return move.Angle() > 15 && length >= 400 ? "捺" : "横";
    case Way::kTi:
    case Way::kUp: return "提";
    // A 捺 ends in a flat foot, which a lone move lacks: however long, it is
    // a 点 (又 on the left) unless it is very long.
    case Way::kNa: return length < 480 ? "点" : "捺";
    case Way::kShu:
      return (length < 130 && move.Angle() < 80) ||
                     (!ledIn && length < 240 && move.Angle() > 92)
                 ? "点"
                 : "竖";
    case Way::kPie: return length < 180 && move.Angle() < 125 ? "点" : "撇";
  }
  return "横";
}

// A stroke's moves without the wanderings of the pen, and its hook.
struct Shape {
  std::vector<Move> moves;
  std::optional<Move> hook;
  bool ledIn = false;  // whether the pen paused on a short move before setting
                       // off, as a 竖 does and a 点 does not
};

Shape ShapeOf(const Median& median) {
  std::vector<Move> moves = MovesOf(median);
  if (moves.empty()) return {};
  double total = 0;
  for (const Move& move : moves) total += move.Length();
  // The pen's first touch often wanders before the stroke sets off.
  bool ledIn = false;
  if (moves.size() >= 2 &&
      moves[0].Length() < std::min(120.0, 0.5 * moves[1].Length())) {
    moves.erase(moves.begin());
    ledIn = true;
  }
  // A short move between two others rounds a corner off.
  for (std::size_t k = 1; k + 1 < moves.size();) {
    if (moves[k].Length() < std::min(100.0, 0.12 * total)) {
      moves.erase(moves.begin() + k);
    } else {
      ++k;
    }
  }
  JoinStraight(moves);
  std::optional<Move> hook;
  if (moves.size() >= 2 && moves.back().Length() >= 40 &&
      IsHook(moves.back(), moves[moves.size() - 2], total)) {
    hook = moves.back();
    moves.pop_back();
  } else if (moves.size() >= 2 &&
             moves.back().Length() < std::min(90.0, 0.12 * total)) {
    moves.pop_back();
  }
  return {std::move(moves), hook, ledIn};
}

// A run of moves without a sharp corner: straight, or bending gently.
struct Leg {
  Move first;
  Move last;
  Move chord;
  Way way() const { return WayOf(chord); }
  bool Bends() const { return Turn(first, last) >= 40; }
};

std::vector<Leg> LegsOf(const std::vector<Move>& moves) {
  std::vector<Leg> legs;
  for (const Move& move : moves) {
    if (legs.empty() || Turn(legs.back().last, move) >= 70) {
      legs.push_back({move, move, move});
    } else {
      legs.back().last = move;
      legs.back().chord.dx += move.dx;
      legs.back().chord.dy += move.dy;
    }
  }
  // A short 横 rising steeply still starts a 横折.
  if (legs.size() > 1 && legs[0].way() == Way::kTi) {
    legs[0].chord = legs[0].first = legs[0].last = {legs[0].chord.Length(), 0};
  }
  return legs;
}

std::string_view NameOfHooked(const std::vector<Leg>& legs, const Move& hook) {
  const Way lastWay = WayOf(legs.back().last);
  if (legs.size() == 1) {
    const Leg& leg = legs[0];
    if (leg.way() == Way::kHeng && WayOf(leg.first) == Way::kHeng)
      return "横钩";
    if (leg.Bends() && (lastWay == Way::kHeng || lastWay == Way::kTi)) {
      return WayOf(leg.first) == Way::kShu ? "竖弯钩" : "卧钩";
    }
    const double hookAngle = hook.Angle();
    const bool hookUp = hookAngle <= -62 && hookAngle > -125;
    if (leg.way() == Way::kNa || (hookUp && leg.chord.Angle() < 80))
      return "斜钩";
    if (leg.way() == Way::kPie || leg.Bends()) return "弯钩";
    return "竖钩";
  }
  const Way first = legs[0].way();
  if (legs.size() == 2) {
    if (first == Way::kHeng) {
      if (lastWay == Way::kHeng || lastWay == Way::kTi) return "横折弯钩";
      if (legs[1].way() == Way::kNa || (legs[1].Bends() && lastWay == Way::kNa))
        return "横斜钩";
      if (legs[1].first.Angle() > 100 && legs[1].last.Angle() < 80)
        return "横撇弯钩";
      return "横折钩";
    }
    return "竖弯钩";
  }
  if (legs.size() == 3) {
    if (first == Way::kHeng && legs[1].way() == Way::kPie) return "横撇弯钩";
    if (first == Way::kHeng) return "横折弯钩";
    return "竖折折钩";
  }
  return "横折折折钩";
}

std::string_view NameOfUnhooked(const Shape& shape,
                                const std::vector<Leg>& legs) {
  const std::vector<Move>& moves = shape.moves;
  std::string ways;
  for (const Leg& leg : legs) ways += Letter(leg.way());
  if (legs.size() == 1) {
    const Leg& leg = legs[0];
    const Way firstWay = WayOf(leg.first), lastWay = WayOf(leg.last);
    if (leg.Bends() && firstWay == Way::kShu && lastWay == Way::kHeng)
      return "竖弯";
    if (leg.Bends() && (firstWay == Way::kShu || firstWay == Way::kPie) &&
        lastWay == Way::kNa) {
      return "撇点";
    }
    if (firstWay == Way::kNa && lastWay == Way::kHeng) return "捺";
    if (moves.size() > 1 &&
        (leg.way() == Way::kShu || leg.way() == Way::kPie) &&
        lastWay == Way::kPie) {
      return "撇";
    }
    return NameOfOneMove(leg.chord, shape.ledIn);
  }
  // 辶's zigzag: down leaning left, then down leaning right.
  if (ways[0] == 'H') {
    for (std::size_t k = 2; k < moves.size(); ++k) {
      const double before = moves[k - 1].Angle(), after = moves[k].Angle();
      if (before > 100 && before < 150 && after > 30 && after < 80)
        return "横折折撇";
    }
  }
  if (ways == "HS") return "横折";
  if (ways == "HP") {
    // Between a 横折 leaning left and a 横撇, the 撇's longer stroke tells.
    const double angle = legs[1].chord.Angle();
    const double ratio = legs[1].chord.Length() / legs[0].chord.Length();
    return angle >= 125 || (angle >= 108 && ratio > 0.8) ? "横撇" : "横折";
  }
  if (ways == "SH") return "竖折";
  if (ways == "ST" || ways == "SU") return "竖提";
  if (ways == "PH" || ways == "PT") return "撇折";
  if (ways == "PN" || ways == "PS" || ways == "SN") return "撇点";
  if (ways == "HST" || ways == "HPT") return "横折提";
  if (ways == "HSH") return "横折折";
  if (ways == "SHS") return "竖折折";
  if (ways == "SHP") return "竖折撇";
  if (ways == "HPHP" || ways == "HSHP" || ways == "HPHN") return "横折折撇";
  if (ways == "HSHS") return "横折折折";
  return NameOfOneMove(legs.front().chord, shape.ledIn);
}

}  // namespace

std::string_view StrokeNameOfShape(const Median& median) {
  const Shape shape = ShapeOf(median);
  if (shape.moves.empty()) return "横";
  const std::vector<Leg> legs = LegsOf(shape.moves);
  return shape.hook ? NameOfHooked(legs, *shape.hook)
                    : NameOfUnhooked(shape, legs);
}

namespace {

struct NamedStroke {
  char32_t character;
  int stroke;  // from 1, in writing order
  std::string_view name;
};

// Strokes whose drawn shape says otherwise than a teacher would: a 点 drawn
// with a 捺's foot, a 竖撇 as straight as a 竖, a 提 as flat as a 横, a
// corner drawn round or sharp against its name, a hook the data leaves out.
constexpr NamedStroke kExceptions[] = {
    {U'七', 2, "竖弯钩"}, {U'两', 4, "撇"},     {U'两', 6, "撇"},
    {U'了', 2, "竖钩"},   {U'你', 6, "撇"},     {U'办', 3, "点"},
    {U'南', 6, "撇"},     {U'叫', 4, "竖提"},   {U'吃', 6, "横折弯钩"},
    {U'四', 4, "竖弯"},   {U'好', 3, "提"},     {U'好', 5, "竖钩"},
    {U'妈', 3, "提"},     {U'小', 2, "点"},     {U'少', 2, "撇"},
    {U'您', 6, "撇"},     {U'朋', 1, "撇"},     {U'朋', 5, "撇"},
    {U'欢', 4, "横钩"},   {U'气', 4, "横斜钩"}, {U'点', 6, "点"},
    {U'狗', 2, "弯钩"},   {U'用', 1, "撇"},     {U'的', 5, "横"},
    {U'禾', 5, "点"},     {U'秋', 9, "点"},     {U'米', 6, "点"},
    {U'耳', 6, "提"},     {U'虫', 6, "提"},     {U'西', 3, "横折"},
    {U'西', 4, "撇"},     {U'西', 5, "竖弯"},   {U'边', 2, "撇"},
    {U'阳', 4, "横折"},   {U'风', 1, "撇"},     {U'风', 2, "横斜钩"},
    {U'高', 9, "横折"},
};

std::optional<std::string_view> ExceptionalName(char32_t codePoint,
                                                int stroke) {
  for (const NamedStroke& named : kExceptions) {
    if (named.character == codePoint && named.stroke == stroke)
      return named.name;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string_view> StrokeNames(char32_t codePoint) {
  std::vector<std::string_view> names;
  for (const Median& median : StrokeMedians(codePoint)) {
    // 辶's 捺 runs out flat after its zigzag.
    std::string_view name = StrokeNameOfShape(median);
    if (!names.empty() && names.back() == "横折折撇" && name == "横")
      name = "捺";
    names.push_back(
        ExceptionalName(codePoint, int(names.size()) + 1).value_or(name));
  }
  return names;
}

int StrokeNamesFromExceptions(char32_t codePoint) {
  const std::size_t strokes = StrokeMedians(codePoint).size();
  return int(std::count_if(std::begin(kExceptions), std::end(kExceptions),
                           [&](const NamedStroke& named) {
                             return named.character == codePoint &&
                                    named.stroke <= int(strokes);
                           }));
}

}  // namespace modian
