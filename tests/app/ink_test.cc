// The ink a page sends, parsed, with its limits.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/characters/ink.h"

namespace modian {
namespace {

// The ink as "x,y x,y;x,y" for a readable failure; "none" for nullopt.
std::string Shown(const std::optional<Ink>& ink) {
  // Nullopt shows as "none" and empty ink as "", so a failed parse never looks like an empty one.
  if (!ink) return "none";
  std::string shown;
  for (const auto& stroke : *ink) {
    // A separator goes before every stroke and point but the first, found by comparing addresses
    // with front().
    if (&stroke != &ink->front()) shown += ';';
    for (const auto& point : stroke) {
      if (&point != &stroke.front()) shown += ' ';
      // std::to_string prints floating values with six decimals, so 1 shows as "1.000000".
      shown += std::to_string(point.x) + ',' + std::to_string(point.y);
    }
  }
  return shown;
}

// Joins `times` copies of the piece. For example, ("1,2", 3, ';') gives "1,2;1,2;1,2", and zero
// copies give "".
std::string Repeated(std::string_view piece, std::size_t times,
                     char separator) {
  std::string text;
  for (std::size_t k = 0; k < times; ++k) {
    if (k) text += separator;
    text += piece;
  }
  return text;
}

TEST(ParseInk, WellFormedInk) {
  struct Case {
    std::string text;
    std::string want;
  };
  // Empty text parses to ink with no strokes rather than to nothing, and leading zeros such as
  // "007" are accepted.
  for (const auto& [text, want] : std::vector<Case>{
           {"", ""},
           {"1,2", "1.000000,2.000000"},
           {"1,2,3,4;5,6",
            "1.000000,2.000000 3.000000,4.000000;5.000000,6.000000"},
           {"-0.5,12.25", "-0.500000,12.250000"},
           {"100000,-100000", "100000.000000,-100000.000000"},
           {"007,0.0", "7.000000,0.000000"},
       }) {
    EXPECT_EQ(Shown(ParseInk(text)), want) << text;
  }
}

TEST(ParseInk, MalformedInkGivesNothing) {
  // Each text must give nullopt: empty strokes, odd counts, whitespace, a plus sign, an exponent
  // or hex, bare points, non-finite values, magnitudes past 100000, and an embedded NUL.
  for (const std::string& text : std::vector<std::string>{
           ";",
           "1,2;",
           ";1,2",
           "1,2;;3,4",  // empty strokes
           "1",
           "1,2,3",
           "1,2,",
           ",1,2",  // odd counts, empty numbers
           "1,,2",
           "1 ,2",
           " 1,2",
           "1,2\n",  // junk around numbers
           "a,b",
           "0x10,1",
           "1e3,1",
           "+1,2",  // forms that are no plain decimal
           "1.,2",
           ".5,2",
           "-,2",
           "--1,2",
           "inf,1",
           "nan,1",
           "1,-inf",  // non-finite
           "100000.5,0",
           "0,-100001",  // out of range
           std::string("1,2\0", 4),
       }) {
    EXPECT_EQ(Shown(ParseInk(text)), "none") << text;
  }
}

TEST(ParseInk, LimitsAreKept) {
  struct Case {
    std::string text;
    bool parsed;
  };
  const std::string point = "1,2";
  // Each limit is tried at its maximum, which parses, and one past it, which fails. Joining with
  // ',' gives one stroke of k points, and joining with ';' gives k strokes.
  for (const auto& [text, parsed] : std::vector<Case>{
           {Repeated(point, kMaxInkStrokes, ';'), true},
           {Repeated(point, kMaxInkStrokes + 1, ';'), false},
           {Repeated(point, kMaxInkPointsPerStroke, ','), true},
           {Repeated(point, kMaxInkPointsPerStroke + 1, ','), false},
       }) {
    const auto ink = ParseInk(text);
    EXPECT_EQ(ink.has_value(), parsed) << text.size() << " characters";
  }
  // Both limits at once: kMaxInkStrokes strokes of kMaxInkPointsPerStroke points each.
  const auto full = ParseInk(Repeated(
      Repeated(point, kMaxInkPointsPerStroke, ','), kMaxInkStrokes, ';'));
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(full->size(), kMaxInkStrokes);
  EXPECT_EQ(full->back().size(), kMaxInkPointsPerStroke);
}

}  // namespace
}  // namespace modian
