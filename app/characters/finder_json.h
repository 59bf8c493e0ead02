// What the 查字 page is told, as JSON text.
#pragma once

#include <span>
#include <string>

#include "app/characters/radical_index.h"

namespace modian {

// [{"number":"85","forms":["氵","水"],"strokes":3},…]; "[]" for none.
std::string RadicalsJson(std::span<const Radical> radicals);

// [{"strokes":5,"characters":["河",…]},…]; "[]" for no groups.
std::string StrokeGroupsJson(std::span<const StrokeGroup> groups);

// ["春","椿",…] in the order given; "[]" for none.
std::string CharacterListJson(std::span<const char32_t> characters);

}  // namespace modian
