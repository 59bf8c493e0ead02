/*
 * Matches each row of a row-major cost matrix to its own column at the least summed cost, and
 * returns for each row, from 0, the column it got, from 0.
 */
#include "app/characters/internal/stroke_assignment.h"

#include <algorithm>
#include <limits>

namespace modian {

// The Hungarian method with potentials, a row added at a time along the
// shortest augmenting path; index 0 of the working arrays is a sentinel.
std::vector<std::size_t> AssignRows(std::span<const double> costs,
                                    std::size_t rows, std::size_t columns) {
  if (rows == 0) return {};
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  std::vector<double> rowPotential(rows + 1, 0),
      columnPotential(columns + 1, 0);
  // The row (from 1) holding each column (from 1); 0 for none.
  std::vector<std::size_t> holder(columns + 1, 0), way(columns + 1, 0);
  std::vector<double> least(columns + 1);
  std::vector<char> used(columns + 1);
  for (std::size_t row = 1; row <= rows; ++row) {
    // The new row is parked on the sentinel column, so each search starts from it.
    holder[0] = row;
    std::size_t column = 0;
    std::fill(least.begin(), least.end(), kInfinity);
    std::fill(used.begin(), used.end(), 0);
    do {
      used[column] = 1;
      const std::size_t from = holder[column];
      double delta = kInfinity;
      std::size_t next = 0;
      for (std::size_t j = 1; j <= columns; ++j) {
        if (used[j]) continue;
        const double reduced = costs[(from - 1) * columns + (j - 1)] -
                               rowPotential[from] - columnPotential[j];
        // least[j] keeps the cheapest reduced cost found so far for reaching column j, and way[j]
        // the column it was reached from.
        if (reduced < least[j]) least[j] = reduced, way[j] = column;
        if (least[j] < delta) delta = least[j], next = j;
      }
      // Raising the potentials of the rows in the tree and lowering those of their columns keeps
      // their edges at zero reduced cost, while every other least drops by delta.
      for (std::size_t j = 0; j <= columns; ++j) {
        if (used[j]) {
          rowPotential[holder[j]] += delta;
          columnPotential[j] -= delta;
        } else {
          least[j] -= delta;
        }
      }
      column = next;
    } while (holder[column] != 0);
    // Walks back along way, handing each column on the path to the row that held the column before
    // it, until the sentinel is reached.
    do {
      const std::size_t previous = way[column];
      holder[column] = holder[previous];
      column = previous;
    } while (column != 0);
  }
  std::vector<std::size_t> assigned(rows);
  for (std::size_t j = 1; j <= columns; ++j) {
    if (holder[j] != 0) assigned[holder[j] - 1] = j - 1;
  }
  return assigned;
}

}  // namespace modian
