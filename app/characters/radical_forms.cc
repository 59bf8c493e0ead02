#include "app/characters/internal/radical_forms.h"

#include <algorithm>
#include <array>

namespace modian {
namespace {

struct NumberedForm {
  std::string_view number;
  SideForm side;
};

// The simplified radicals (讠, 钅, 纟 …) have numbers of their own in
// CJKRadicals.txt and need no row here.
constexpr std::array<NumberedForm, 23> kSideForms{{
    {"9", {"亻", 2}},    {"18", {"刂", 2}},   {"61", {"忄", 3}},
    {"64", {"扌", 3}},   {"66", {"攵", 4}},   {"85", {"氵", 3}},
    {"86", {"灬", 4}},   {"87", {"爫", 4}},   {"93", {"牜", 4}},
    {"94", {"犭", 3}},   {"96", {"王", 4}},   {"113", {"礻", 4}},
    {"118", {"⺮", 6}},  {"122", {"罒", 5}},  {"125", {"耂", 4}},
    {"130", {"月", 4}},  {"140", {"艹", 3}},  {"145", {"衤", 5}},
    {"146", {"覀", 6}},  {"157", {"⻊", 7}},  {"162", {"辶", 3}},
    {"163", {"阝", 2}},  {"170", {"阝", 2}},
}};

}  // namespace

std::optional<SideForm> SideFormOf(std::string_view number) {
  const auto found = std::ranges::find(kSideForms, number, &NumberedForm::number);
  if (found == kSideForms.end()) return std::nullopt;
  return found->side;
}

}  // namespace modian
