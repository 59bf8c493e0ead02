// A child's unsteady hand, for the tests and tools that judge or recognise
// what a child writes: the stroke data's centre lines written again with
// the faults of a young writer, reproducibly from a seed.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "app/characters/ink.h"
#include "app/characters/stroke_medians.h"

namespace modian::test {

class UnsteadyHand {
 public:
  explicit UnsteadyHand(std::uint32_t seed) : random_(seed) {}

  // The strokes of a character with the centre lines `medians`, in their
  // units, as a child writes them over the outline: the whole character a
  // little off, larger or smaller and slanted; each stroke off on its own,
  // sized and turned a little, wobbling, its ends short or long, its points
  // unevenly spaced.
  Ink Write(const std::vector<Median>& medians);

  // `stroke`, which lies `offset` from its place, moved to lie `distance`
  // from it in a direction of the hand's choosing.
  InkStroke Shifted(InkStroke stroke, InkPoint offset, double distance);

 private:
  double Uniform(double low, double high);

  std::mt19937 random_;
};

// `stroke` from its end to its start.
InkStroke Reversed(InkStroke stroke);

}  // namespace modian::test
