// The facts the radical index is built from, as pack_radicals.mjs writes
// them: UTF-8 text, one fact a line, its fields separated by tabs.
//
//   R  number  ideograph  strokes      a radical: Unihan's number ("85",
//                                      "149'"), the unified ideograph made of
//                                      it alone, and that ideograph's strokes
//   C  character  number  remaining  gb
//                                      a character, its radical's number, the
//                                      strokes beside the radical (kRSUnicode;
//                                      negative for a character drawn with
//                                      fewer strokes than its radical, as 王
//                                      under 玉), and its GB 2312 code as four
//                                      digits "RRCC", empty when it has none
#pragma once

#include <span>

namespace modian {

// The facts of the characters that have stroke data, in the program's
// read-only data.
std::span<const unsigned char> RadicalFactsText();

}  // namespace modian
