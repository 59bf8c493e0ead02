// Characters written as a child who does not know them writes them, in an
// order of its own, for the tests that look a character up by its ink.
#pragma once

#include <vector>

#include "app/characters/stroke_medians.h"

namespace modian::test {

// 出 as two 山: its long middle stroke cut where the two meet, each 山
// written middle first. Empty when the stroke data is not as this expects.
std::vector<Median> ChuAsTwoShan();

}  // namespace modian::test
