// The radical index that the 查字 page's 部首 tab shows: its first build when
// the tab first opens, its memory, and the answers the page asks for.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string_view>

#include "app/characters/finder_json.h"
#include "app/characters/internal/radical_facts.h"
#include "app/characters/radical_index.h"
#include "bench/resident_set.h"

namespace modian {
namespace {

// Hands the compiled-in facts to RadicalIndex's constructor as characters.
std::string_view Facts() {
  const auto text = RadicalFactsText();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// Builds a new index on each iteration, instead of taking the shared one, so the whole build is
// timed; DoNotOptimize on its radicals keeps that build from being dropped.
void BuildIndex(benchmark::State& state) {
  for (auto _ : state) {
    const RadicalIndex index(Facts());
    benchmark::DoNotOptimize(index.Radicals().data());
  }
}
BENCHMARK(BuildIndex)->Unit(benchmark::kMillisecond);

void AnswerRadicals(benchmark::State& state) {
  // Times only the writing of the JSON; the index comes from BundledRadicalIndex, which main has
  // already called once.
  for (auto _ : state) benchmark::DoNotOptimize(RadicalsJson(BundledRadicalIndex().Radicals()));
}
BENCHMARK(AnswerRadicals)->Unit(benchmark::kMicrosecond);

// 氵 holds the most characters of any radical.
void AnswerCharactersOfWater(benchmark::State& state) {
  for (auto _ : state) {
    // CharactersUnder takes the radical's number as text.
    benchmark::DoNotOptimize(StrokeGroupsJson(BundledRadicalIndex().CharactersUnder("85")));
  }
}
BENCHMARK(AnswerCharactersOfWater)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace modian

int main(int argc, char** argv) {
  constexpr double kMiB = 1024.0 * 1024.0;
  // Resident set and clock are both read around the first call to BundledRadicalIndex, before any
  // benchmark runs, so the printed figures describe that first build.
  const std::size_t before = modian::ResidentBytes();
  const auto start = std::chrono::steady_clock::now();
  const modian::RadicalIndex& index = modian::BundledRadicalIndex();
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  // Counts characters by walking every radical and every group of characters under it.
  std::size_t characters = 0;
  for (const modian::Radical& radical : index.Radicals()) {
    for (const modian::StrokeGroup& group : index.CharactersUnder(radical.number)) {
      characters += group.characters.size();
    }
  }
  std::printf("first build: %.2f ms, %zu radicals, %zu characters, resident set +%.2f MiB\n",
              took.count(), index.Radicals().size(), characters,
              (modian::ResidentBytes() - before) / kMiB);
  std::printf("facts compiled in: %zu bytes\n", modian::RadicalFactsText().size());

  // Initialized only after the printout, so these figures come before the benchmarks' own output.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
