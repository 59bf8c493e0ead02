/*
 * Builds the radical index from tab-separated fact lines. Radical lines go into a map by number,
 * then character lines whose radical is known are grouped by radical number and by the strokes
 * beside the radical. Each radical that has characters becomes a Radical, with its school side
 * form first when it has one. Its groups are stored under its number, with characters ordered by
 * GB 2312 level, GB code and code point. BundledRadicalIndex builds one index from the embedded
 * facts on first use.
 */
#include "app/characters/radical_index.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ranges>
#include <tuple>

#include "app/characters/internal/code_points.h"
#include "app/characters/internal/radical_facts.h"
#include "app/characters/internal/radical_forms.h"

namespace modian {
namespace {

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (const auto field : std::views::split(line, '\t')) {
    fields.emplace_back(field.begin(), field.end());
  }
  return fields;
}

std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// 1 for GB 2312 level 1 (rows 16 to 55), 2 for level 2 (rows 56 to 87), 3
// for a character outside both.
int GbLevel(int gbCode) {
  // The row is the first two of the four digits: 1601 is row 16 and level 1, while 0 is row 0 and
  // level 3.
  const int row = gbCode / 100;
  if (row >= 16 && row <= 55) return 1;
  if (row >= 56 && row <= 87) return 2;
  return 3;
}

// Radical numbers in the order of the Kangxi radicals, a simplified form
// ("149'") after its full form.
auto NumberOrder(std::string_view number) {
  const std::size_t digits = number.find('\'');
  return std::pair(Number(number.substr(0, digits)).value_or(0),
                   number.size() - std::min(digits, number.size()));
}

struct RadicalFact {
  std::string ideograph;
  int strokes = 0;
};

struct CharacterFact {
  char32_t codePoint = 0;
  int level = 3;
  int gbCode = 0;

  auto Order() const { return std::tuple(level, gbCode, codePoint); }
};

}  // namespace

RadicalIndex::RadicalIndex(std::string_view facts) {
  std::map<std::string, RadicalFact, std::less<>> radicalFacts;
  // number -> remaining strokes -> characters
  std::map<std::string, std::map<int, std::vector<CharacterFact>>, std::less<>> grouped;
  std::vector<std::vector<std::string_view>> characterLines;
  // Character lines are set aside and read only after every line, so a C line may come before the
  // R line of its radical; lines with the wrong field count or kind, such as an empty last line,
  // are skipped.
  for (const auto line : std::views::split(facts, '\n')) {
    const auto fields = Fields(std::string_view(line.begin(), line.end()));
    if (fields.size() == 4 && fields[0] == "R") {
      const auto strokes = Number(fields[3]);
      if (strokes && !fields[1].empty() && SoleCodePoint(fields[2])) {
        radicalFacts[std::string(fields[1])] = {std::string(fields[2]), *strokes};
      }
    } else if (fields.size() == 5 && fields[0] == "C") {
      characterLines.push_back(fields);
    }
  }
  for (const auto& fields : characterLines) {
    const auto codePoint = SoleCodePoint(fields[1]);
    const auto remaining = Number(fields[3]);
    const auto gbCode = fields[4].empty() ? std::optional(0) : Number(fields[4]);
    // An empty GB field counts as code 0, which GbLevel puts at level 3, after every GB 2312
    // character.
    if (!codePoint || !remaining || !gbCode || !radicalFacts.contains(fields[2])) continue;
    // Negative remaining counts are grouped with 0, so a character drawn with fewer strokes than
    // its radical joins the first group; std::map keeps the groups ascending by count.
    grouped[std::string(fields[2])][std::max(*remaining, 0)].push_back(
        {*codePoint, GbLevel(*gbCode), *gbCode});
  }

  for (auto& [number, byRemaining] : grouped) {
    // Every number in grouped passed the contains check above, so this find always succeeds.
    const RadicalFact& fact = radicalFacts.find(number)->second;
    Radical radical{number, {fact.ideograph}, fact.strokes};
    // With a side form, that form goes first in forms and its stroke count replaces the
    // ideograph's: radical 85 gets 氵 and 3 strokes.
    if (const auto side = SideFormOf(number)) {
      radical.forms.insert(radical.forms.begin(), std::string(side->form));
      radical.strokes = side->strokes;
    }
    radicals_.push_back(std::move(radical));

    std::vector<StrokeGroup>& groups = groups_[number];
    for (auto& [remaining, characters] : byRemaining) {
      // Level 1 characters come first, then level 2, then all the rest; within a level they are
      // ordered by GB code, then code point.
      std::ranges::sort(characters, {}, &CharacterFact::Order);
      StrokeGroup& group = groups.emplace_back(StrokeGroup{remaining, {}});
      for (const CharacterFact& character : characters) {
        group.characters.push_back(character.codePoint);
      }
    }
  }
  // Radicals end up ordered by strokes, then by number: NumberOrder puts 149 before 149' because
  // the prime adds one to the second key.
  std::ranges::sort(radicals_, {}, [](const Radical& radical) {
    return std::pair(radical.strokes, NumberOrder(radical.number));
  });
}

std::span<const StrokeGroup> RadicalIndex::CharactersUnder(std::string_view number) const {
  const auto found = groups_.find(number);
  if (found == groups_.end()) return {};
  return found->second;
}

const RadicalIndex& BundledRadicalIndex() {
  // A function-local static, so the index is built once, on the first call, even when several
  // threads call at once.
  static const RadicalIndex index([] {
    const auto text = RadicalFactsText();
    return std::string_view(reinterpret_cast<const char*>(text.data()), text.size());
  }());
  return index;
}

}  // namespace modian
