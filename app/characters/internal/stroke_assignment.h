// The assignment problem: each of a few rows given its own column, at the
// least total cost. The recogniser pairs written strokes with a template's
// strokes this way, whatever order they were written in.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace modian {

// For each of `rows` rows, the column (< `columns`) it is given, no two rows
// the same, so that the sum of costs[row * columns + column] is least.
// Needs rows <= columns and costs.size() == rows * columns; empty for no
// rows. O(rows² · columns).
std::vector<std::size_t> AssignRows(std::span<const double> costs,
                                    std::size_t rows, std::size_t columns);

}  // namespace modian
