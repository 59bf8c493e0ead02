// The handwriting recogniser's cost: the first call, which builds the
// templates, and the memory they take; then the time from an ink to its
// candidates over the sample sets made at build time (median and worst),
// over every character of 1, 10 and 30 strokes written in reverse order, and
// on odd ink: a dot, a 60-stroke scribble, ink at ParseInk's caps, one stroke
// of 10,000 points, and the character with the most strokes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "app/characters/handwriting.h"
#include "app/characters/ink.h"
#include "app/characters/stroke_medians.h"
#include "bench/allocation_meter.h"
#include "bench/handwriting_samples.h"
#include "bench/resident_set.h"

namespace modian {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// `codePoint` written along its medians, on a pad of about 300 units.
Ink Written(char32_t codePoint) {
  Ink ink;
  for (const auto& median : StrokeMedians(codePoint)) {
    InkStroke& stroke = ink.emplace_back();
    for (const auto& point : median)
      stroke.push_back({point.x * 0.3f, point.y * 0.3f});
  }
  return ink;
}

char32_t MostStrokes() {
  char32_t most = 0;
  std::size_t count = 0;
  for (const char32_t codePoint : CharactersWithStrokes()) {
    const std::size_t strokes = StrokeMedians(codePoint).size();
    if (strokes > count) most = codePoint, count = strokes;
  }
  return most;
}

Ink Scribble(std::size_t strokes, std::size_t points) {
  Ink ink(strokes);
  for (std::size_t s = 0; s < strokes; ++s) {
    for (std::size_t k = 0; k < points; ++k) {
      ink[s].push_back(
          {static_cast<float>(150 + 140 * std::sin(0.37 * k + s)),
           static_cast<float>(150 + 140 * std::cos(0.23 * k * (s + 1)))});
    }
  }
  return ink;
}

double Seconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// Unlike the wall clock, not lengthened by other processes on the machine.
double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

// Each query timed on its own, by the wall clock and by this thread's
// processor time: on a machine shared with other work the worst of the
// first may be another process's.
void TimeEach(benchmark::State& state, const std::vector<Ink>& inks) {
  if (inks.empty()) {
    state.SkipWithError("no samples");
    return;
  }
  std::vector<double> took, processor;
  std::size_t next = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = ProcessorSeconds();
    benchmark::DoNotOptimize(RecogniseHandwriting(inks[next]));
    processor.push_back(ProcessorSeconds() - processorStart);
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    state.SetIterationTime(seconds);
    took.push_back(seconds);
    next = (next + 1) % inks.size();
  }
  std::ranges::sort(took);
  std::ranges::sort(processor);
  state.counters["median_ms"] = took[took.size() / 2] * 1e3;
  state.counters["worst_ms"] = took.back() * 1e3;
  state.counters["worst_processor_ms"] = processor.back() * 1e3;
}

// Every sample of one set.
void SampleSet(benchmark::State& state, const std::string& set) {
  const auto lines =
      ReadHandwritingSamples(MODIAN_HANDWRITING_SAMPLES + set + ".txt");
  std::vector<Ink> inks;
  for (const auto& line : lines.value_or(std::vector<SampleLine>{})) {
    if (line.sample) inks.push_back(line.sample->ink);
  }
  TimeEach(state, inks);
}
BENCHMARK_CAPTURE(SampleSet, unsteady, "unsteady")
    ->Iterations(3755)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SampleSet, slip, "slip")
    ->Iterations(3755)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SampleSet, straight, "straight")
    ->Iterations(3755)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SampleSet, moved, "moved")
    ->Iterations(3755)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SampleSet, shuffled, "shuffled")
    ->Iterations(3755)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SampleSet, straight_moved, "straight_moved")
    ->Iterations(3755)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SampleSet, child, "child")
    ->Iterations(3755)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Every character of `strokes` strokes, its strokes written last first, each
// query timed on its own, round the characters until the iterations are done.
void StrokeCount(benchmark::State& state, std::size_t strokes) {
  std::vector<Ink> inks;
  for (const char32_t codePoint : CharactersWithStrokes()) {
    if (StrokeMedians(codePoint).size() != strokes) continue;
    Ink ink = Written(codePoint);
    std::ranges::reverse(ink);
    inks.push_back(std::move(ink));
  }
  state.counters["characters"] = static_cast<double>(inks.size());
  TimeEach(state, inks);
}
BENCHMARK_CAPTURE(StrokeCount, 1, 1)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StrokeCount, 10, 10)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StrokeCount, 30, 30)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void OddInk(benchmark::State& state, const Ink& ink) {
  std::size_t found = 0;
  for (auto _ : state) found = RecogniseHandwriting(ink).size();
  state.counters["candidates"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(OddInk, dot, Ink{{{150, 150}}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OddInk, scribble_of_60_strokes, Scribble(60, 20))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OddInk, at_the_caps,
                  Scribble(kMaxInkStrokes, kMaxInkPointsPerStroke))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OddInk, one_stroke_of_10000_points, Scribble(1, 10000))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OddInk, most_strokes_at_the_point_cap,
                  [] {
                    Ink ink = Written(MostStrokes());
                    for (auto& stroke : ink)
                      stroke.resize(kMaxInkPointsPerStroke, stroke.back());
                    return ink;
                  }())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OddInk, 春, Written(U'春'))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace modian

int main(int argc, char** argv) {
  using modian::kMiB;
  const modian::Ink spring = modian::Written(U'春');
  const std::size_t residentBefore = modian::ResidentBytes();
  const std::size_t liveBefore = modian::LiveBytes();
  modian::ResetPeakBytes();
  const auto start = std::chrono::steady_clock::now();
  const double processorStart = modian::ProcessorSeconds();
  const auto found = modian::RecogniseHandwriting(spring);
  const double firstCallProcessor = modian::ProcessorSeconds() - processorStart;
  const double firstCall =
      modian::Seconds(std::chrono::steady_clock::now() - start);
  const std::size_t peak = modian::PeakBytes() - liveBefore;
  const std::size_t kept = modian::LiveBytes() - liveBefore;
  const std::size_t resident = modian::ResidentBytes() - residentBefore;
  const auto again = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(modian::RecogniseHandwriting(spring));
  const double secondCall =
      modian::Seconds(std::chrono::steady_clock::now() - again);

  std::printf("first call (builds the templates): %.1f ms (%.1f ms of this "
              "thread's processor time); the same ink again: %.3f ms; %zu "
              "candidates\n",
              firstCall * 1e3, firstCallProcessor * 1e3, secondCall * 1e3,
              found.size());
  std::printf(
      "templates on the heap: %.2f MiB kept, %.2f MiB at the peak of building; "
      "resident set grew by %.2f MiB\n",
      kept / kMiB, peak / kMiB, resident / kMiB);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
