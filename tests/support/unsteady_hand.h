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

// How far the hand strays, in units of the 1024 square. Each range is drawn
// uniformly, from minus to plus the value unless it says otherwise.
struct HandEnvelope {
  double characterOffset;      // along each axis
  double characterScaleLow, characterScaleHigh;
  double characterTurn;        // radians
  double characterSlant;       // x moved by this part of the height
  double strokeOffset;         // the radius of a disc
  double strokeScaleLow, strokeScaleHigh;
  double strokeTurn;           // radians
  double dotTurn;              // radians, for strokes shorter than kDotLength
  double wobble;               // the largest sway across the way
};

inline constexpr double kDotLength = 160;

// What a teacher accepts in 描红 and 默写: each stroke up to a quarter of the
// square from its place against the rest of the writing, 0.6 to 1.6 times as
// long (ends included), turned by up to 20 degrees, a dot's direction blurred.
inline constexpr HandEnvelope kTeachersEnvelope{
    .characterOffset = 70,
    .characterScaleLow = 0.82, .characterScaleHigh = 1.2,
    .characterTurn = 0.06,
    .characterSlant = 0.12,
    .strokeOffset = 150,
    .strokeScaleLow = 0.66, .strokeScaleHigh = 1.45,
    .strokeTurn = 0.33,
    .dotTurn = 0.6,
    .wobble = 30,
};

// A steadier hand, the one that writes the wrong strokes: each stroke
// nearer its own place, so that a wrong stroke is more often where a
// teacher could tell it from the right one.
inline constexpr HandEnvelope kSteadyEnvelope{
    .characterOffset = 60,
    .characterScaleLow = 0.86, .characterScaleHigh = 1.15,
    .characterTurn = 0.06,
    .characterSlant = 0.13,
    .strokeOffset = 45,
    .strokeScaleLow = 0.8, .strokeScaleHigh = 1.25,
    .strokeTurn = 0.17,
    .dotTurn = 0.17,
    .wobble = 22,
};

class UnsteadyHand {
 public:
  explicit UnsteadyHand(std::uint32_t seed, const HandEnvelope& envelope = kTeachersEnvelope)
      : random_(seed), envelope_(envelope) {}

  // The strokes of a character with the centre lines `medians`, in their
  // units, as a child writes them over the outline: the whole character a
  // little off, larger or smaller and slanted; each stroke off on its own,
  // sized and turned, wobbling, its ends short or long, its points unevenly
  // spaced.
  Ink Write(const std::vector<Median>& medians);

  // `stroke`, which lies `offset` from its place, moved to lie `distance`
  // from it in a direction of the hand's choosing.
  InkStroke Shifted(InkStroke stroke, InkPoint offset, double distance);

 private:
  double Uniform(double low, double high);

  std::mt19937 random_;
  HandEnvelope envelope_;
};

// `stroke` from its end to its start.
InkStroke Reversed(InkStroke stroke);

}  // namespace modian::test
