// The characters compiled into the program: the packed data's size, the time
// of one lookup with its JSON, and the memory the data takes while unused.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "app/characters/characters.h"
#include "app/characters/internal/characters_blob.h"
#include "app/characters/internal/code_points.h"
#include "bench/resident_set.h"

namespace modian {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

std::size_t PageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

// The bytes of the packed data mapped into this process, page by page from
// /proc/self/pagemap (bit 63: present). mincore would tell the page cache's
// view instead, which holds the whole file right after a build.
std::size_t BlobBytesInProcess() {
  const auto blob = CharactersBlob();
  const std::size_t page = PageSize();
  const auto first = reinterpret_cast<std::uintptr_t>(blob.data()) / page;
  const auto last = (reinterpret_cast<std::uintptr_t>(blob.data()) + blob.size() - 1) / page;
  std::vector<std::uint64_t> entries(last - first + 1);
  const int pagemap = open("/proc/self/pagemap", O_RDONLY);
  if (pagemap < 0) return 0;
  const auto bytes = entries.size() * sizeof(std::uint64_t);
  const bool read = pread(pagemap, entries.data(), bytes, first * sizeof(std::uint64_t)) ==
                    static_cast<ssize_t>(bytes);
  close(pagemap);
  if (!read) return 0;
  std::size_t present = 0;
  for (const auto entry : entries) present += entry >> 63;
  return present * page;
}

std::size_t LookUp(std::string_view character) {
  const auto entry = FindCharacter(character);
  return entry ? CharacterJson(*entry).size() : 0;
}

void PackedSize(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CharactersBlob().size());
  state.counters["bytes"] = static_cast<double>(CharactersBlob().size());
  state.counters["MiB"] = CharactersBlob().size() / kMiB;
}
BENCHMARK(PackedSize);

void LookUpWithJson(benchmark::State& state, std::string_view character) {
  for (auto _ : state) benchmark::DoNotOptimize(LookUp(character));
  if (LookUp(character) == 0) state.SkipWithError("not found");
}
BENCHMARK_CAPTURE(LookUpWithJson, 春, "春")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LookUpWithJson, 龍, "龍")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LookUpWithJson, 齉, "齉")->Unit(benchmark::kMicrosecond);

// Each lookup a character of U+4E00..U+9FFF not looked up before, in an order
// that jumps across the data so most land on pages not yet read.
constexpr char32_t kUnifiedFirst = 0x4E00;
constexpr std::uint32_t kUnifiedCount = 0xA000 - 0x4E00;
constexpr std::uint32_t kStride = 7919;  // shares no factor with kUnifiedCount

void LookUpNewCharacter(benchmark::State& state) {
  std::uint32_t step = 0;
  double slowest = 0;
  for (auto _ : state) {
    const std::string character = Utf8Of(kUnifiedFirst + step * kStride % kUnifiedCount);
    ++step;
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(LookUp(character));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    slowest = std::max(slowest, took.count());
  }
  state.counters["slowest_ms"] = slowest * 1e3;
}
BENCHMARK(LookUpNewCharacter)
    ->Iterations(kUnifiedCount)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace modian

int main(int argc, char** argv) {
  using modian::kMiB;
  const std::size_t residentBefore = modian::ResidentBytes();
  const std::size_t blobBefore = modian::BlobBytesInProcess();
  const auto start = std::chrono::steady_clock::now();
  const std::size_t jsonSize = modian::LookUp("春");
  const std::chrono::duration<double, std::milli> firstLookup =
      std::chrono::steady_clock::now() - start;
  const std::size_t residentAfter = modian::ResidentBytes();
  const std::size_t blobAfter = modian::BlobBytesInProcess();

  std::printf("packed data: %zu bytes (%.2f MiB)\n", modian::CharactersBlob().size(),
              modian::CharactersBlob().size() / kMiB);
  std::printf("first lookup in the process (春, %zu bytes of JSON): %.3f ms\n", jsonSize,
              firstLookup.count());
  std::printf("resident set before any lookup: %.2f MiB, after one: %.2f MiB\n",
              residentBefore / kMiB, residentAfter / kMiB);
  std::printf("packed data mapped in the process before any lookup: %zu KiB, after one: %zu KiB\n",
              blobBefore / 1024, blobAfter / 1024);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("packed data mapped after all benchmarks: %.2f MiB, resident set %.2f MiB\n",
              modian::BlobBytesInProcess() / kMiB, modian::ResidentBytes() / kMiB);
  return 0;
}
