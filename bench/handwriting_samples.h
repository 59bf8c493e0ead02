// Handwriting samples in zinnia's S-expression form, one a line:
// (character (value 春) (width 300) (height 300) (strokes ((x y) (x y) …) …))
// with y growing downwards.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/characters/ink.h"

namespace modian {

struct HandwritingSample {
  std::string character;  // UTF-8, as the sample's value gives it
  Ink ink;
};

// The sample on `line`; nullopt when it is not one (no value, no strokes, a
// point not two finite numbers, lists left open or closed too often).
std::optional<HandwritingSample> ParseHandwritingSample(std::string_view line);

struct SampleLine {
  std::size_t number;                       // from 1
  std::optional<HandwritingSample> sample;  // nullopt when the line is not one
};

// Every line of the file at `path` but the blank ones, each parsed; nullopt
// when the file cannot be read.
std::optional<std::vector<SampleLine>> ReadHandwritingSamples(
    const std::string& path);

}  // namespace modian
