// The handwriting recogniser on characters written along their own stroke
// data (placed on a pad, slanted, with slips, in a child's own order of
// strokes) and on odd ink.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/characters/handwriting.h"
#include "app/characters/internal/code_points.h"
#include "app/characters/stroke_medians.h"
#include "tests/support/own_stroke_orders.h"

namespace modian {
namespace {

// How a character is put on the pad.
struct Placement {
  // With 0.25, a stroke-data coordinate of 1024 lands 256 pad units from the pad's left or top
  // edge.
  float scale = 0.25f;  // pad units per stroke-data unit
  // The shift is slant × (512 − y) in stroke-data units, so points above the middle move right and
  // points below it move left. With 0.1, a point at y = 0 moves by 51.2 units.
  float slant = 0;      // x moved by this share of the height above the middle
  // These offsets are added after scaling, in pad units.
  float left = 20, top = 10;
};

// The slant is applied before scaling and only to x. For example, the point (100, 312) with slant
// 0.1, scale 0.25, left 20 and top 10 gives x = 100 + 0.1 × 200 = 120, which becomes 20 + 30 = 50.
// Its y becomes 10 + 312 × 0.25 = 88.
InkPoint Placed(const MedianPoint& point, const Placement& placement) {
  const float x = point.x + placement.slant * (512 - point.y);
  return {placement.left + x * placement.scale,
          placement.top + point.y * placement.scale};
}

// `medians` written along their points.
Ink WrittenAlong(const std::vector<Median>& medians,
                 const Placement& placement = {}) {
  // Each median becomes one ink stroke, in the same order and with every point, so the ink has
  // exactly as many strokes as there are medians.
  Ink ink;
  for (const auto& median : medians) {
    InkStroke& stroke = ink.emplace_back();
    for (const auto& point : median) stroke.push_back(Placed(point, placement));
  }
  return ink;
}

// `codePoint` written along its medians.
Ink Written(char32_t codePoint, const Placement& placement = {}) {
  // The character's stroke data is taken in its own stroke order and with the given placement.
  return WrittenAlong(StrokeMedians(codePoint), placement);
}

// `codePoint` with each stroke a straight line from its start to its end.
Ink WrittenStraight(char32_t codePoint) {
  // Each stroke keeps only its first and last points, with the default placement. This relies on
  // every median having at least one point, because front() and back() of an empty median are
  // undefined.
  Ink ink;
  for (const auto& median : StrokeMedians(codePoint)) {
    ink.push_back({Placed(median.front(), {}), Placed(median.back(), {})});
  }
  return ink;
}

// `codePoint` with its strokes written in `order` (the strokes' indices in
// the stroke data), those in `backwards` from their end to their start.
Ink WrittenInOrder(char32_t codePoint, const std::vector<std::size_t>& order,
                   const std::set<std::size_t>& backwards = {}) {
  // The strokes are first placed in the stroke data's order with the default placement, and then
  // picked by index.
  const Ink inOrder = Written(codePoint);
  Ink ink;
  for (const std::size_t stroke : order) {
    // at() throws if an index is past the last stroke. An index listed twice copies that stroke
    // twice.
    InkStroke& written = ink.emplace_back(inOrder.at(stroke));
    // Reversing swaps the stroke's start and end. If an index is listed twice, both copies are
    // reversed.
    if (backwards.contains(stroke)) std::ranges::reverse(written);
  }
  return ink;
}

// Converting to UTF-8 lets failure messages print the characters themselves instead of code point
// numbers.
std::string Shown(char32_t codePoint) { return Utf8Of(codePoint); }

std::vector<std::string> Shown(const std::vector<char32_t>& codePoints) {
  std::vector<std::string> shown;
  for (const char32_t codePoint : codePoints)
    shown.push_back(Utf8Of(codePoint));
  return shown;
}

// Each of the ten characters is written under three placements. Case fields initialise in the
// order scale, slant, left, top, so "small in a corner" squeezes the 1024-unit square into about
// 20 units at (1, 1). "Large and slanted" triples the size, leans it by 0.1 and moves it to (500,
// 200).
TEST(RecogniseHandwriting, ACharacterWrittenAlongItsStrokesComesFirst) {
  struct Case {
    const char* how;
    Placement placement;
  };
  for (const char32_t character :
       {U'春', U'河', U'一', U'丨', U'二', U'三', U'口', U'日', U'曰', U'龍'}) {
    for (const auto& [how, placement] :
         {Case{"as it is", {}}, Case{"small in a corner", {0.02f, 0, 1, 1}},
          Case{"large and slanted", {3, 0.1f, 500, 200}}}) {
      const auto found = RecogniseHandwriting(Written(character, placement));
      ASSERT_FALSE(found.empty()) << Shown(character) << " " << how;
      EXPECT_EQ(Shown(found[0]), Shown(character))
          << how << ": " << ::testing::PrintToString(Shown(found));
    }
  }
}

// Only the ends of each stroke are kept, so the recogniser has to rank these characters without
// any stroke's curvature.
TEST(RecogniseHandwriting, StraightStrokesComeFirst) {
  for (const char32_t character : {U'春', U'河', U'我', U'永', U'人', U'口'}) {
    const auto found = RecogniseHandwriting(WrittenStraight(character));
    ASSERT_FALSE(found.empty()) << Shown(character);
    EXPECT_EQ(Shown(found[0]), Shown(character))
        << ::testing::PrintToString(Shown(found));
  }
}

// Each order lists the stroke data's indices in the sequence they are written. An index in
// `backwards` is also written from its end to its start.
TEST(RecogniseHandwriting, StrokesInAChildsOwnOrderComeFirst) {
  struct Case {
    const char* how;
    char32_t character;
    std::vector<std::size_t> order;
    std::set<std::size_t> backwards;
  };
  // clang-format off
  const Case cases[] = {
      {"the 撇 first, then 心",                 U'必', {3, 0, 1, 2, 4},             {}},
      {"the top dot, the 撇, then 心",          U'必', {2, 3, 1, 0, 4},             {}},
      {"the top 山 long stroke first, then 凵", U'出', {2, 0, 1, 3, 4},             {}},
      {"the last stroke first, the first last", U'春', {8, 7, 6, 5, 4, 3, 2, 1, 0}, {}},
      {"氵 after 可",                           U'河', {3, 4, 5, 6, 7, 0, 1, 2},    {}},
      {"every other stroke, then the rest",     U'我', {0, 2, 4, 6, 1, 3, 5},       {}},
      {"in order, two strokes backwards",       U'我', {0, 1, 2, 3, 4, 5, 6},       {1, 4}},
      {"from the middle on, one backwards",     U'国', {4, 5, 6, 7, 0, 1, 2, 3},    {5}},
  };
  // clang-format on
  for (const auto& [how, character, order, backwards] : cases) {
    // This checks only that the order has one entry per stroke of the character. It does not check
    // that every stroke appears exactly once.
    ASSERT_EQ(order.size(), StrokeMedians(character).size()) << how;
    const auto found =
        RecogniseHandwriting(WrittenInOrder(character, order, backwards));
    ASSERT_FALSE(found.empty()) << how;
    EXPECT_EQ(Shown(found[0]), Shown(character))
        << how << ": " << ::testing::PrintToString(Shown(found));
  }
}

TEST(RecogniseHandwriting, StraightStrokesInAChildsOwnOrderComeFirst) {
  struct Case {
    char32_t character;
    std::vector<std::size_t> order;
  };
  for (const auto& [character, order] :
       {Case{U'必', {3, 0, 1, 2, 4}}, Case{U'出', {2, 0, 1, 3, 4}},
        Case{U'春', {8, 7, 6, 5, 4, 3, 2, 1, 0}},
        Case{U'我', {0, 2, 4, 6, 1, 3, 5}}, Case{U'永', {4, 3, 2, 1, 0}}}) {
    // The straight strokes are reordered here but never reversed.
    const Ink inOrder = WrittenStraight(character);
    ASSERT_EQ(order.size(), inOrder.size()) << Shown(character);
    Ink ink;
    for (const std::size_t stroke : order) ink.push_back(inOrder[stroke]);
    const auto found = RecogniseHandwriting(ink);
    ASSERT_FALSE(found.empty()) << Shown(character);
    EXPECT_EQ(Shown(found[0]), Shown(character))
        << ::testing::PrintToString(Shown(found));
  }
}

TEST(RecogniseHandwriting, AStrokeWrittenInTwoHalvesStillFindsItsCharacter) {
  // 出 written as two 山.
  const std::vector<Median> chu = test::ChuAsTwoShan();
  // An empty result would mean the support data gave no strokes, which would make the recognition
  // check meaningless.
  ASSERT_FALSE(chu.empty());
  const auto found = RecogniseHandwriting(WrittenAlong(chu));
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(Shown(found[0]), "出") << ::testing::PrintToString(Shown(found));
}

// Each stroke is left out once, one at a time. The character only has to appear somewhere among
// the candidates, not in first place.
TEST(RecogniseHandwriting, OneStrokeLeftOutStaysAmongTheCandidates) {
  for (const char32_t character : {U'春', U'河', U'我'}) {
    const Ink whole = Written(character);
    for (std::size_t left = 0; left < whole.size(); ++left) {
      Ink ink = whole;
      // The cast makes the unsigned index a signed iterator offset.
      ink.erase(ink.begin() + static_cast<std::ptrdiff_t>(left));
      EXPECT_THAT(Shown(RecogniseHandwriting(ink)),
                  ::testing::Contains(Shown(character)))
          << "stroke " << left + 1 << " of " << Shown(character) << " left out";
    }
  }
}

// Every pair of neighbouring strokes is swapped once. Writing the bound as first + 1 < size avoids
// the unsigned wrap that size − 1 would give for empty ink.
TEST(RecogniseHandwriting,
     TwoNeighbouringStrokesSwappedStayAmongTheCandidates) {
  for (const char32_t character : {U'春', U'河', U'我'}) {
    const Ink whole = Written(character);
    for (std::size_t first = 0; first + 1 < whole.size(); ++first) {
      Ink ink = whole;
      std::swap(ink[first], ink[first + 1]);
      EXPECT_THAT(Shown(RecogniseHandwriting(ink)),
                  ::testing::Contains(Shown(character)))
          << "strokes " << first + 1 << " and " << first + 2 << " of "
          << Shown(character) << " swapped";
    }
  }
}

// Each call must return exactly `limit` candidates, from 0 up to 50, so the ink of 河 has to match
// at least 50 characters. Turning the result into a set checks that no candidate appears twice.
TEST(RecogniseHandwriting, CandidatesAreAtMostTheLimitAndDistinct) {
  for (const std::size_t limit :
       {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{10},
        std::size_t{50}}) {
    const auto found = RecogniseHandwriting(Written(U'河'), limit);
    EXPECT_EQ(found.size(), limit);
    EXPECT_EQ(std::set<char32_t>(found.begin(), found.end()).size(),
              found.size());
  }
}

// Ink with no strokes, ink whose strokes have no points, and ink with a NaN coordinate all give no
// candidates. The scribble of 60 crossing strokes, where stroke k runs from (k, 0) to (0, k), also
// gives none. A single dot still fills the default list of 10 candidates.
TEST(RecogniseHandwriting, OddInk) {
  const Ink dot{{{5, 5}}};
  Ink scribble;
  for (int k = 0; k < 60; ++k)
    scribble.push_back({{float(k), 0}, {0, float(k)}});
  InkStroke longStroke;  // 一 drawn with 10,000 points
  // The stroke runs 10,000 points from x = 0 to about 300, and y stays within 150 ± 1, so it is a
  // nearly flat line.
  for (int k = 0; k < 10000; ++k)
    longStroke.push_back({k * 0.03f, 150 + std::sin(k * 0.01f)});
  const float nan = std::nanf("");

  EXPECT_THAT(RecogniseHandwriting({}), ::testing::IsEmpty());
  EXPECT_THAT(RecogniseHandwriting({{}, {}}), ::testing::IsEmpty());
  EXPECT_THAT(RecogniseHandwriting(scribble), ::testing::IsEmpty());
  EXPECT_THAT(RecogniseHandwriting({{{1, 2}, {nan, 3}}}), ::testing::IsEmpty());
  EXPECT_THAT(RecogniseHandwriting(dot), ::testing::SizeIs(10));
  const auto found = RecogniseHandwriting({longStroke});
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(Shown(found[0]), "一");
}

// Four threads call the recogniser at the same time. Every result must equal the first call's
// result, and that first result must begin with 春.
TEST(RecogniseHandwriting, FirstCallsFromSeveralThreadsAgree) {
  const Ink ink = Written(U'春');
  std::vector<std::future<std::vector<char32_t>>> calls;
  for (int k = 0; k < 4; ++k) {
    calls.push_back(std::async(std::launch::async,
                               [&ink] { return RecogniseHandwriting(ink); }));
  }
  // at(0) throws, failing the test, if the first call returns no candidates at all.
  const auto first = calls[0].get();
  EXPECT_EQ(Shown(first.at(0)), "春");
  for (std::size_t k = 1; k < calls.size(); ++k)
    EXPECT_EQ(calls[k].get(), first);
}

}  // namespace
}  // namespace modian
