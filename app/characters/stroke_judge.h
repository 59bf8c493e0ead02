// The judge of 写一写: whether a stroke the child wrote is the stroke the
// character asks for next.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "app/characters/ink.h"
#include "app/characters/stroke_medians.h"

namespace modian {

enum class StrokeVerdict {
  kAccepted,
  kBackwards,   // along the right path, from its end to its start
  kOutOfOrder,  // another stroke still to come, written before its turn
  kMisplaced,   // the right stroke, too far from where it belongs
  kUnlike,      // nothing like the stroke
};

struct StrokeJudgement {
  StrokeVerdict verdict;
  // From the centre of the stroke in the data to the written one's.
  InkPoint offset;
};

// How `written` does as stroke `expected` of a character whose strokes have
// the centre lines `medians`, the strokes before it written already.
// `written` is in the units of the medians (1024 to the square, y
// downwards). What a teacher accepts of a child's hand is accepted: a
// stroke up to a quarter of the square from its place, 0.6 to 1.6 times as
// long, slanted by up to 20 degrees, wobbling, a dot of blurred direction.
// A near tie with another stroke goes to the expected one. `shift` is where
// the child's writing lies so far, the mean offset of its accepted strokes:
// a stroke is placed against the character moved by it (at most
// kLargestShift each way), and refused as misplaced when it lies over a
// stroke written before it.
// kUnlike for an `expected` past the last stroke and for a stroke without
// points or with a point that is not a finite number.
[[nodiscard]] StrokeJudgement JudgeStroke(const std::vector<Median>& medians,
                                          std::size_t expected,
                                          const InkStroke& written,
                                          InkPoint shift = {0, 0});

inline constexpr float kLargestShift = 256;

// "accepted", "backwards", "out-of-order", "misplaced" or "unlike".
[[nodiscard]] std::string_view VerdictName(StrokeVerdict verdict);

}  // namespace modian
