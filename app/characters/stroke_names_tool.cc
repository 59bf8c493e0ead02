// modian_stroke_names: the names of the strokes of characters.
//
//   modian_stroke_names 永 我      (or one character a line on standard input)
//
// prints, for each character, the character, a tab and its stroke names
// separated by spaces; only the character and the tab when it has no stroke
// data.
#include <iostream>
#include <string>
#include <string_view>

#include "app/characters/internal/code_points.h"
#include "app/characters/stroke_names.h"
#include "text/utf8_sequence.h"

namespace {

void PrintStrokeNames(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = modian::Utf8SequenceLength(text);
    const std::string_view character = text.substr(0, length);
    text.remove_prefix(length);
    if (character == " " || character == "\t" || character == "\r") continue;
    std::cout << character << '\t';
    if (const auto codePoint = modian::SoleCodePoint(character)) {
      std::string_view separator;
      for (const std::string_view name : modian::StrokeNames(*codePoint)) {
        std::cout << separator << name;
        separator = " ";
      }
    }
    std::cout << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    for (int k = 1; k < argc; ++k) PrintStrokeNames(argv[k]);
  } else {
    for (std::string line; std::getline(std::cin, line);)
      PrintStrokeNames(line);
  }
  return std::cout.flush() ? 0 : 1;
}
