// The centre line of each stroke of a character, from hanzi-writer-data's
// medians, packed at build time.
#pragma once

#include <vector>

namespace modian {

// A point on a stroke's centre line, in the stroke data's square of 1024
// units: x grows rightwards, y downwards (900 minus the data's y); both lie
// within 0..1024.
struct MedianPoint {
  int x;
  int y;
  bool operator==(const MedianPoint&) const = default;
};
using Median = std::vector<MedianPoint>;

// The centre line of each stroke of `codePoint`, in writing order; empty when
// the data has no strokes for it.
std::vector<Median> StrokeMedians(char32_t codePoint);

// Every code point that has stroke data, ascending.
std::vector<char32_t> CharactersWithStrokes();

}  // namespace modian
