// The recogniser's order-free parts: the assignment of strokes to strokes
// against every ordering tried, and the direction features of a character
// however its strokes are ordered or directed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <random>
#include <set>
#include <span>
#include <vector>

#include "app/characters/internal/direction_features.h"
#include "app/characters/internal/stroke_assignment.h"
#include "app/characters/internal/stroke_shape.h"
#include "app/characters/stroke_medians.h"

namespace modian {
namespace {

// Sums the chosen cost of each row from a row-major matrix: row r's cost for column c sits at r *
// columns + c, so with 3 columns and assigned {2, 0} the sum is costs[2] + costs[3].
double CostOf(const std::vector<double>& costs, std::size_t columns,
              const std::vector<std::size_t>& assigned) {
  double sum = 0;
  for (std::size_t row = 0; row < assigned.size(); ++row)
    sum += costs[row * columns + assigned[row]];
  return sum;
}

// The least cost over every way of giving the rows distinct columns.
double LeastCostTried(const std::vector<double>& costs, std::size_t rows,
                      std::size_t columns) {
  // Starting from the sorted order lets next_permutation walk every ordering of the columns; the
  // first `rows` entries of each give every way to hand the rows distinct columns, some of them
  // many times over.
  std::vector<std::size_t> order(columns);
  std::iota(order.begin(), order.end(), 0);
  // Starts at infinity so the first ordering tried always sets the least cost.
  double least = std::numeric_limits<double>::infinity();
  do {
    least = std::min(least, CostOf(costs, columns,
                                   std::vector<std::size_t>(
                                       order.begin(), order.begin() + rows)));
  } while (std::next_permutation(order.begin(), order.end()));
  return least;
}

TEST(AssignRows, GivesDistinctColumnsAtTheLeastCost) {
  struct Case {
    std::size_t rows, columns;
  };
  // A fixed seed keeps every trial's costs the same from run to run, so a failing trial can be
  // repeated.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> cost(0, 1);
  for (const auto& [rows, columns] :
       {Case{1, 1}, Case{1, 4}, Case{3, 3}, Case{3, 5}, Case{6, 6}, Case{5, 7},
        Case{7, 7}}) {
    for (int trial = 0; trial < 20; ++trial) {
      std::vector<double> costs(rows * columns);
      for (auto& c : costs)
        c = trial % 2 ? std::round(cost(random) * 3) : cost(random);
      const auto assigned = AssignRows(costs, rows, columns);
      ASSERT_EQ(assigned.size(), rows);
      EXPECT_EQ(std::set(assigned.begin(), assigned.end()).size(), rows);
      EXPECT_TRUE(std::ranges::all_of(
          assigned, [&](std::size_t column) { return column < columns; }));
      // Sums taken in different orders can differ in the last bits, hence a tolerance rather than
      // equality.
      EXPECT_NEAR(CostOf(costs, columns, assigned),
                  LeastCostTried(costs, rows, columns), 1e-9)
          << rows << " × " << columns << ", trial " << trial;
    }
  }
  // No rows at all gives no assignment, whatever the number of columns.
  EXPECT_TRUE(AssignRows({}, 0, 3).empty());
}

// Each stroke median is resampled on its own, then all the shapes are normalised together.
std::vector<StrokeShape> Shapes(char32_t codePoint) {
  std::vector<StrokeShape> shapes;
  for (const auto& median : StrokeMedians(codePoint))
    shapes.push_back(ResampleStroke(std::span<const MedianPoint>(median)));
  NormaliseShapes(shapes);
  return shapes;
}

TEST(DirectionFeaturesOf, TakeNoNoticeOfOrderOrDirection) {
  for (const char32_t character : {U'必', U'出', U'春', U'我'}) {
    const auto shapes = Shapes(character);
    // The stroke order is reversed, and then every other stroke (indices 0, 2, 4, ...) is also
    // reversed in direction, so order and direction both change.
    auto reordered = shapes;
    std::ranges::reverse(reordered);
    for (std::size_t k = 0; k < reordered.size(); k += 2)
      std::ranges::reverse(reordered[k]);
    const auto features = DirectionFeaturesOf(shapes);
    // Only rounding apart: a unit or so in a handful of places.
    EXPECT_LE(FeatureDistance(features, DirectionFeaturesOf(reordered)), 10);
  }
}

TEST(DirectionFeaturesOf, TellCharactersOfTheSameStrokesApart) {
  struct Case {
    char32_t one, other;
  };
  for (const auto& [one, other] :
       {Case{U'人', U'入'}, Case{U'由', U'甲'}, Case{U'土', U'士'},
        Case{U'日', U'曰'}, Case{U'春', U'河'}}) {
    const auto features = DirectionFeaturesOf(Shapes(one));
    // Farther from the other than from itself written backwards.
    auto backwards = Shapes(one);
    for (auto& shape : backwards) std::ranges::reverse(shape);
    // The max with 1 means that when the backwards distance is 0, the other character must still
    // be more than 10 away.
    EXPECT_GT(FeatureDistance(features, DirectionFeaturesOf(Shapes(other))),
              10 * std::max(1, FeatureDistance(features,
                                               DirectionFeaturesOf(backwards))))
        << static_cast<std::uint32_t>(one);
  }
  EXPECT_EQ(FeatureDistance(DirectionFeaturesOf({}), DirectionFeatures{}), 0);
}

}  // namespace
}  // namespace modian
