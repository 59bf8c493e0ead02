// The radical index of a school dictionary (部首检字表) over the characters
// that have stroke data: the radicals by their own strokes, and under each
// radical its characters by the strokes that remain beside it.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace modian {

struct Radical {
  std::string number;              // Unihan's radical number: "85", "149'"
  std::vector<std::string> forms;  // UTF-8, the one a child looks for first: {"氵", "水"}
  int strokes = 0;                 // the strokes of forms[0]
};

struct StrokeGroup {
  int remainingStrokes = 0;
  // GB 2312 level 1 (the common characters) first, then level 2, then the
  // rest; by GB 2312 code within a level, by code point after it.
  std::vector<char32_t> characters;
};

class RadicalIndex {
 public:
  // The index over `facts`, text in the format of internal/radical_facts.h.
  // Lines that do not fit it are left out, and so are characters whose
  // radical has no line of its own. A character drawn with fewer strokes
  // than its radical (王 under 玉) stands under 0 remaining strokes.
  explicit RadicalIndex(std::string_view facts);

  // Every radical that holds a character, by strokes, then by number (85
  // before 149, 149 before 149'); empty when none does.
  const std::vector<Radical>& Radicals() const { return radicals_; }

  // The characters under the radical `number`, by remaining strokes, fewest
  // first, no group empty; empty for a radical that holds none and for an
  // unknown number.
  std::span<const StrokeGroup> CharactersUnder(std::string_view number) const;

 private:
  std::vector<Radical> radicals_;
  std::map<std::string, std::vector<StrokeGroup>, std::less<>> groups_;
};

// The index of the characters that have stroke data, built on the first call.
const RadicalIndex& BundledRadicalIndex();

}  // namespace modian
