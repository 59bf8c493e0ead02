// Scores the handwriting recogniser on a file of samples:
//   modian_handwriting_accuracy FILE
// One line per sample, in the file's order: the expected character, a tab,
// then up to 10 candidates separated by spaces, best first. Then one line
// with the share of samples whose character came first and among the 10.
// A line that is no sample is counted as neither and named on stderr.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/characters/handwriting.h"
#include "app/characters/internal/code_points.h"
#include "bench/handwriting_samples.h"

namespace {

constexpr std::size_t kCandidates = 10;

double Percent(std::size_t part, std::size_t whole) {
  return whole == 0
             ? 0.0
             : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  const auto lines = modian::ReadHandwritingSamples(argv[1]);
  if (!lines) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  std::size_t first = 0, amongTen = 0, skipped = 0;
  for (const auto& [number, sample] : *lines) {
    if (!sample) {
      std::fprintf(stderr, "line %zu: not a sample, counted as a miss\n",
                   number);
      ++skipped;
      continue;
    }
    std::string candidates;
    std::size_t rank = kCandidates;
    const auto found = modian::RecogniseHandwriting(sample->ink, kCandidates);
    for (std::size_t k = 0; k < found.size(); ++k) {
      const std::string character = modian::Utf8Of(found[k]);
      if (character == sample->character) rank = std::min(rank, k);
      if (k) candidates += ' ';
      candidates += character;
    }
    first += rank == 0;
    amongTen += rank < kCandidates;
    std::printf("%s\t%s\n", sample->character.c_str(), candidates.c_str());
  }
  std::printf("top-1 %.2f %%, top-10 %.2f %% of %zu %s",
              Percent(first, lines->size()), Percent(amongTen, lines->size()),
              lines->size(), skipped ? "lines" : "samples");
  if (skipped) {
    std::printf(" (%zu samples; %zu lines not samples, counted as misses)",
                lines->size() - skipped, skipped);
  }
  std::printf("\n");
  return 0;
}
