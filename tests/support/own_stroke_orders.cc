/*
 * Builds 出 as two 山 by cutting its middle stroke at a fixed meeting point and reordering the six
 * resulting strokes.
 */
#include "tests/support/own_stroke_orders.h"

namespace modian::test {

std::vector<Median> ChuAsTwoShan() {
  const std::vector<Median> chu = StrokeMedians(U'出');
  if (chu.size() != 5) return {};
  // Cut between the middle stroke's third and fourth points.
  const Median& middle = chu[2];
  const MedianPoint meet{531, 500};
  // The cut is made only when the meeting point lies between the third and fourth points in y;
  // otherwise the result is empty.
  if (middle.size() != 5 || middle[2].y >= meet.y || middle[3].y <= meet.y) return {};
  Median upper(middle.begin(), middle.begin() + 3);
  upper.push_back(meet);
  Median lower{meet};
  lower.insert(lower.end(), middle.begin() + 3, middle.end());
  return {upper, chu[0], chu[1], lower, chu[3], chu[4]};
}

}  // namespace modian::test
