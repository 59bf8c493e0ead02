// The forms of a radical that a child learns at school besides the ideograph
// made of the radical alone: 氵 for 水, 亻 for 人, 辶 for 辵.
#pragma once

#include <optional>
#include <string_view>

namespace modian {

struct SideForm {
  std::string_view form;  // UTF-8
  int strokes;            // as a school dictionary counts them
};

// The form that the radical numbered `number` ("85") takes beside or above
// the rest of a character; nullopt for a radical that keeps its ideograph's
// shape, and for an unknown number.
std::optional<SideForm> SideFormOf(std::string_view number);

}  // namespace modian
