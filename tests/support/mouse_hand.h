// A child writing with the mouse: each stroke a smooth curve through the
// stroke data's centre-line points, each point jittered, sampled as a mouse
// reports it. Of another kind than UnsteadyHand and not tuned against: the
// judge is measured on both.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "app/characters/ink.h"
#include "app/characters/stroke_medians.h"

namespace modian::test {

class MouseHand {
 public:
  explicit MouseHand(std::uint32_t seed) : random_(seed) {}

  // The strokes of a character with the centre lines `medians`, in their
  // units: the character and each stroke off, sized and turned within what a
  // teacher accepts; a Catmull-Rom curve through the jittered points; a
  // small hook where the pen lands and an overshoot where it lifts; points
  // at the pace of a hand that speeds up and slows down, read 125 times a
  // second and rounded to the pixels of a square some 400 pixels wide.
  Ink Write(const std::vector<Median>& medians);

 private:
  double Uniform(double low, double high);

  std::mt19937 random_;
};

}  // namespace modian::test
