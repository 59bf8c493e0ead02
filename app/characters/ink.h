// The ink a page sends: the strokes written on a pad, as text.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace modian {

struct InkPoint {
  float x;
  float y;
};
using InkStroke = std::vector<InkPoint>;
using Ink = std::vector<InkStroke>;

inline constexpr std::size_t kMaxInkStrokes = 64;
inline constexpr std::size_t kMaxInkPointsPerStroke = 512;

// Parses "x,y,x,y,...;x,y,...": strokes separated by ';', each a list of
// comma-separated numbers taken in pairs (integers or decimals, may be
// negative, |value| <= 100000). nullopt when malformed (odd count, junk,
// empty stroke, non-finite) or over the limits above. "" gives empty ink.
std::optional<Ink> ParseInk(std::string_view text);

}  // namespace modian
