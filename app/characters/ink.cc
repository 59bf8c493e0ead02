#include "app/characters/ink.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace modian {
namespace {

constexpr float kMaxMagnitude = 100000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits at the front of `text`, taken off it; 0 when there are none.
std::size_t SkipDigits(std::string_view& text) {
  std::size_t count = 0;
  while (count < text.size() && IsDigit(text[count])) ++count;
  text.remove_prefix(count);
  return count;
}

// `text` as a number of the form -?digits(.digits)?; nullopt for anything
// else (an exponent, "inf", "nan", a sign alone, spaces) or out of range.
std::optional<float> ParseCoordinate(std::string_view text) {
  std::string_view rest = text;
  if (rest.starts_with('-')) rest.remove_prefix(1);
  if (SkipDigits(rest) == 0) return std::nullopt;
  if (rest.starts_with('.')) {
    rest.remove_prefix(1);
    if (SkipDigits(rest) == 0) return std::nullopt;
  }
  if (!rest.empty()) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(
      text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value) || std::fabs(value) > kMaxMagnitude) {
    return std::nullopt;
  }
  return value;
}

// Calls `take` on each piece of `text` between `separator`s, "" being one
// empty piece; false as soon as `take` gives false.
template <typename Take>
bool EachPiece(std::string_view text, char separator, Take take) {
  while (true) {
    const std::size_t end = text.find(separator);
    if (!take(text.substr(0, end))) return false;
    if (end == std::string_view::npos) return true;
    text.remove_prefix(end + 1);
  }
}

std::optional<InkStroke> ParseStroke(std::string_view text) {
  InkStroke stroke;
  float x = 0;
  bool xTaken = false;
  const bool parsed = EachPiece(text, ',', [&](std::string_view piece) {
    const auto value = ParseCoordinate(piece);
    if (!value) return false;
    if (!xTaken) {
      x = *value;
      xTaken = true;
      return true;
    }
    if (stroke.size() == kMaxInkPointsPerStroke) return false;
    stroke.push_back({x, *value});
    xTaken = false;
    return true;
  });
  if (!parsed || xTaken) return std::nullopt;
  return stroke;
}

}  // namespace

std::optional<Ink> ParseInk(std::string_view text) {
  Ink ink;
  if (text.empty()) return ink;
  const bool parsed = EachPiece(text, ';', [&ink](std::string_view piece) {
    if (ink.size() == kMaxInkStrokes) return false;
    auto stroke = ParseStroke(piece);
    if (!stroke) return false;
    ink.push_back(std::move(*stroke));
    return true;
  });
  if (!parsed) return std::nullopt;
  return ink;
}

}  // namespace modian
