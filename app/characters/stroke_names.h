// The names a teacher gives the strokes of a character (横、竖、横折钩…), read
// from the shape of each stroke's centre line, with a small table of our own
// for the strokes whose shape cannot tell.
#pragma once

#include <string_view>
#include <vector>

#include "app/characters/stroke_medians.h"

namespace modian {

// The name of the stroke whose centre line is `median`, read from its shape
// alone (UTF-8, one of the standard's thirty-one names); "横" for a median of
// fewer than two distinct points.
[[nodiscard]] std::string_view StrokeNameOfShape(const Median& median);

// The name of each stroke of `codePoint`, in writing order (UTF-8): the
// shape's name unless the table of exceptions names that stroke. Empty when
// the character has no stroke data.
[[nodiscard]] std::vector<std::string_view> StrokeNames(char32_t codePoint);

// How many strokes of `codePoint` take their name from the table of
// exceptions rather than from their shape; 0 when none or no stroke data.
[[nodiscard]] int StrokeNamesFromExceptions(char32_t codePoint);

}  // namespace modian
