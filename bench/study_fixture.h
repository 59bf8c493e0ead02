// A 生字本 as a child's years of practice leave it, for the benchmarks.
#pragma once

#include <string>

namespace modian::bench {

// Makes the book at `path` afresh with `characters` characters of the stroke
// data, each practised `practicesEach` times over the last year with ink of
// its own strokes; in one transaction, as no child writes that fast.
void FillStudyBook(const std::string& path, int characters, int practicesEach);

}  // namespace modian::bench
