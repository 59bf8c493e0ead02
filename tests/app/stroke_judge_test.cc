// The practice judge: a child's unsteady stroke along the right path is
// accepted, a stroke backwards, out of order or out of place is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "app/characters/stroke_judge.h"
#include "app/characters/stroke_medians.h"
#include "tests/support/mouse_hand.h"
#include "tests/support/unsteady_hand.h"

namespace modian {
namespace {

InkStroke AsWritten(const Median& median) {
  InkStroke stroke;
  for (const MedianPoint& point : median) stroke.push_back({float(point.x), float(point.y)});
  return stroke;
}

InkStroke Moved(InkStroke stroke, float dx, float dy) {
  for (InkPoint& point : stroke) {
    point.x += dx;
    point.y += dy;
  }
  return stroke;
}

struct JudgeCase {
  const char* name;
  char32_t character;
  std::size_t expected;
  // The stroke written, made from the character's centre lines.
  InkStroke (*write)(const std::vector<Median>&, std::size_t expected);
  StrokeVerdict want;
};

void PrintTo(const JudgeCase& row, std::ostream* out) { *out << row.name; }

class JudgeStrokeTest : public testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeStrokeTest, GivesItsVerdict) {
  const JudgeCase& row = GetParam();
  const std::vector<Median> medians = StrokeMedians(row.character);
  ASSERT_GT(medians.size(), row.expected) << "no stroke data";
  EXPECT_EQ(VerdictName(JudgeStroke(medians, row.expected, row.write(medians, row.expected)).verdict),
            VerdictName(row.want));
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, JudgeStrokeTest,
    testing::Values(
        JudgeCase{"TheCentreLineItself", U'春', 0,
                  [](const auto& m, std::size_t k) { return AsWritten(m[k]); },
                  StrokeVerdict::kAccepted},
        JudgeCase{"ALittleOffAndLarger", U'春', 2,
                  [](const auto& m, std::size_t k) {
                    InkStroke stroke = Moved(AsWritten(m[k]), 40, -35);
                    for (InkPoint& point : stroke) point.x = 512 + (point.x - 512) * 1.15f;
                    return stroke;
                  },
                  StrokeVerdict::kAccepted},
        JudgeCase{"FromEndToStart", U'春', 0,
                  [](const auto& m, std::size_t k) { return test::Reversed(AsWritten(m[k])); },
                  StrokeVerdict::kBackwards},
        // 六 starts with a dot: short, and still refused the wrong way round.
        JudgeCase{"ShortDotFromEndToStart", U'六', 0,
                  [](const auto& m, std::size_t k) { return test::Reversed(AsWritten(m[k])); },
                  StrokeVerdict::kBackwards},
        JudgeCase{"ShortDotTheRightWay", U'六', 0,
                  [](const auto& m, std::size_t k) { return Moved(AsWritten(m[k]), 20, 25); },
                  StrokeVerdict::kAccepted},
        // 三's middle line before its top one.
        JudgeCase{"NextStrokeFirst", U'三', 0,
                  [](const auto& m, std::size_t k) { return AsWritten(m[k + 1]); },
                  StrokeVerdict::kOutOfOrder},
        JudgeCase{"CrossingStrokeFirst", U'十', 0,
                  [](const auto& m, std::size_t) { return AsWritten(m[1]); },
                  StrokeVerdict::kOutOfOrder},
        // 40 % of the square off.
        JudgeCase{"FarFromItsPlace", U'口', 0,
                  [](const auto& m, std::size_t k) { return Moved(AsWritten(m[k]), 410, 0); },
                  StrokeVerdict::kMisplaced},
        JudgeCase{"AStrokeAlreadyWritten", U'三', 1,
                  [](const auto& m, std::size_t) { return AsWritten(m[0]); },
                  StrokeVerdict::kMisplaced},
        JudgeCase{"ARoundScribble", U'一', 0,
                  [](const auto&, std::size_t) {
                    InkStroke circle;
                    for (int k = 0; k <= 40; ++k) {
                      circle.push_back({float(512 + 200 * std::cos(k * 0.3)),
                                        float(450 + 200 * std::sin(k * 0.3))});
                    }
                    return circle;
                  },
                  StrokeVerdict::kUnlike},
        JudgeCase{"NoPoints", U'一', 0,
                  [](const auto&, std::size_t) { return InkStroke{}; },
                  StrokeVerdict::kUnlike},
        JudgeCase{"NotANumberInIt", U'一', 0,
                  [](const auto& m, std::size_t k) {
                    InkStroke stroke = AsWritten(m[k]);
                    stroke[0].x = std::numeric_limits<float>::quiet_NaN();
                    return stroke;
                  },
                  StrokeVerdict::kUnlike}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JudgeStrokeEdgesTest, NoStrokePastTheLast) {
  const std::vector<Median> medians = StrokeMedians(U'一');
  ASSERT_EQ(medians.size(), 1u);
  EXPECT_EQ(JudgeStroke(medians, 1, AsWritten(medians[0])).verdict, StrokeVerdict::kUnlike);
  EXPECT_EQ(JudgeStroke({}, 0, AsWritten(medians[0])).verdict, StrokeVerdict::kUnlike);
}

// Written 380 units to the right, the shift of the strokes so far puts the
// stroke in its place again; a shift beyond the largest one does not.
TEST(JudgeStrokeEdgesTest, PlacesTheStrokeByTheWritingSoFar) {
  const std::vector<Median> medians = StrokeMedians(U'三');
  const InkStroke moved = Moved(AsWritten(medians[1]), 380, 0);
  EXPECT_NE(JudgeStroke(medians, 1, moved).verdict, StrokeVerdict::kAccepted);
  const StrokeJudgement shifted = JudgeStroke(medians, 1, moved, {380, 0});
  EXPECT_EQ(shifted.verdict, StrokeVerdict::kAccepted);
  EXPECT_NEAR(shifted.offset.x, 380, 1);
  EXPECT_NEAR(shifted.offset.y, 0, 1);
  EXPECT_NE(JudgeStroke(medians, 1, Moved(AsWritten(medians[1]), 900, 0), {900, 0}).verdict,
            StrokeVerdict::kAccepted);
}

// Characters with long and short strokes, hooks, turns, dots and strokes
// that look alike side by side.
constexpr char32_t kPracticeCharacters[] = {
    U'春', U'永', U'我', U'六', U'心', U'火', U'点', U'米', U'小', U'水',
    U'三', U'川', U'口', U'国', U'家', U'爱', U'学', U'飞', U'马', U'鸟',
    U'九', U'力', U'女', U'子', U'长', U'说', U'河', U'树', U'龙', U'冬'};

constexpr int kWritings = 10;

struct Tally {
  int accepted = 0;
  int total = 0;
  double Share() const { return total == 0 ? 0 : 100.0 * accepted / total; }
};

double StrokeLength(const InkStroke& stroke) {
  double length = 0;
  for (std::size_t k = 1; k < stroke.size(); ++k) {
    length += std::hypot(stroke[k].x - stroke[k - 1].x, stroke[k].y - stroke[k - 1].y);
  }
  return length;
}

InkPoint CentreOf(const InkStroke& stroke) {
  InkPoint centre{0, 0};
  for (const InkPoint& point : stroke) {
    centre.x += point.x / float(stroke.size());
    centre.y += point.y / float(stroke.size());
  }
  return centre;
}

// `stroke` turned a quarter round its centre: a 横 becomes a 竖.
InkStroke TurnedAQuarter(InkStroke stroke) {
  const InkPoint centre = CentreOf(stroke);
  for (InkPoint& point : stroke) point = {centre.x - (point.y - centre.y), centre.y + (point.x - centre.x)};
  return stroke;
}

// A 点 where `stroke` lies: short, down to the right, from its centre.
InkStroke DotAt(const InkStroke& stroke) {
  const InkPoint centre = CentreOf(stroke);
  InkStroke dot;
  for (int k = 0; k <= 8; ++k) dot.push_back({centre.x + 7.0f * k, centre.y + 7.0f * k});
  return dot;
}

// Every stroke of the characters, written in order by `writeRight` with
// the page's shift, as the page sends it: the mean offset of the strokes
// accepted so far.
template <typename WriteRight>
Tally RightStrokes(WriteRight writeRight) {
  Tally right;
  for (const char32_t character : kPracticeCharacters) {
    const std::vector<Median> medians = StrokeMedians(character);
    for (int writing = 0; writing < kWritings; ++writing) {
      const Ink ink = writeRight(character, writing, medians);
      InkPoint offsets{0, 0};
      int inked = 0;
      for (std::size_t k = 0; k < medians.size(); ++k) {
        const InkPoint shift =
            inked == 0 ? InkPoint{0, 0} : InkPoint{offsets.x / inked, offsets.y / inked};
        const StrokeJudgement judgement = JudgeStroke(medians, k, ink[k], shift);
        right.total += 1;
        if (judgement.verdict == StrokeVerdict::kAccepted) {
          right.accepted += 1;
          offsets.x += judgement.offset.x;
          offsets.y += judgement.offset.y;
          ++inked;
        }
      }
    }
  }
  return right;
}

// What a teacher accepts, written by the hand the judge was tuned on.
TEST(JudgeStrokeTest, AcceptsASloppyChildsHand) {
  const Tally right = RightStrokes([](char32_t character, int writing, const auto& medians) {
    return test::UnsteadyHand(static_cast<std::uint32_t>(character * 31 + writing)).Write(medians);
  });
  std::printf("unsteady hand: right strokes accepted at the first try: %.1f %% of %d\n",
              right.Share(), right.total);
  EXPECT_GE(right.Share(), 95.0);
}

// The same, written by a mouse hand of another kind, never tuned against.
TEST(JudgeStrokeTest, AcceptsAChildsMouseHand) {
  const Tally right = RightStrokes([](char32_t character, int writing, const auto& medians) {
    return test::MouseHand(static_cast<std::uint32_t>(character * 7 + writing)).Write(medians);
  });
  std::printf("mouse hand: right strokes accepted at the first try: %.1f %% of %d\n", right.Share(),
              right.total);
  EXPECT_GE(right.Share(), 95.0);
}

double Distance(InkPoint a, InkPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Whether `stroke`, the one after `expected`, lies where a teacher sees it
// is that stroke: twice as near its own place as the expected stroke's,
// against the writing so far (`shift`). Written nearer the expected
// stroke's place, it is a stroke out of place, not out of order.
bool ClearlyTheNextStroke(const std::vector<Median>& medians, std::size_t expected,
                          const InkStroke& stroke, InkPoint shift) {
  InkPoint at = CentreOf(stroke);
  at = {at.x - shift.x, at.y - shift.y};
  const InkPoint own = CentreOf(AsWritten(medians[expected + 1]));
  const InkPoint other = CentreOf(AsWritten(medians[expected]));
  return 2 * Distance(at, own) <= Distance(at, other);
}

// Every wrong stroke made from a steady writing of the characters is
// refused: backwards, the next stroke first where it clearly is that
// stroke, 40 % of the square from its place, another shape (turned a
// quarter, or a dot for a long stroke).
TEST(JudgeStrokeTest, RefusesEveryWrongStroke) {
  Tally backwards, next, shifted, otherShape;
  std::vector<std::string> wrongAccepted;
  for (const char32_t character : kPracticeCharacters) {
    const std::vector<Median> medians = StrokeMedians(character);
    ASSERT_FALSE(medians.empty()) << "U+" << std::hex << int(character);
    for (int writing = 0; writing < kWritings; ++writing) {
      test::UnsteadyHand hand(static_cast<std::uint32_t>(character * 31 + writing), test::kSteadyEnvelope);
      const Ink ink = hand.Write(medians);
      InkPoint offsets{0, 0};
      int inked = 0;
      for (std::size_t k = 0; k < medians.size(); ++k) {
        const InkPoint shift =
            inked == 0 ? InkPoint{0, 0} : InkPoint{offsets.x / inked, offsets.y / inked};
        const auto count = [&](Tally& tally, const InkStroke& stroke, const char* what) {
          const bool accepted = JudgeStroke(medians, k, stroke, shift).verdict == StrokeVerdict::kAccepted;
          tally.accepted += accepted;
          tally.total += 1;
          if (accepted) {
            char note[64];
            std::snprintf(note, sizeof note, "U+%04X stroke %zu %s", unsigned(character), k, what);
            wrongAccepted.push_back(note);
          }
        };
        count(backwards, test::Reversed(ink[k]), "backwards");
        if (k + 1 < medians.size() && ClearlyTheNextStroke(medians, k, ink[k + 1], shift)) {
          count(next, ink[k + 1], "next first");
        }
        const StrokeJudgement judgement = JudgeStroke(medians, k, ink[k], shift);
        const InkPoint fromShift{judgement.offset.x - shift.x, judgement.offset.y - shift.y};
        count(shifted, hand.Shifted(ink[k], fromShift, 0.4 * 1024), "shifted 40 %");
        const double length = StrokeLength(AsWritten(medians[k]));
        if (length >= 250) count(otherShape, TurnedAQuarter(ink[k]), "turned a quarter");
        if (length >= 450) count(otherShape, DotAt(ink[k]), "a dot for it");
        if (judgement.verdict == StrokeVerdict::kAccepted) {
          offsets.x += judgement.offset.x;
          offsets.y += judgement.offset.y;
          ++inked;
        }
      }
    }
  }
  std::printf("wrong strokes accepted: backwards %d of %d, next first %d of %d, shifted %d of %d, "
              "another shape %d of %d\n",
              backwards.accepted, backwards.total, next.accepted, next.total, shifted.accepted,
              shifted.total, otherShape.accepted, otherShape.total);
  EXPECT_TRUE(wrongAccepted.empty()) << testing::PrintToString(wrongAccepted);
}

}  // namespace
}  // namespace modian
