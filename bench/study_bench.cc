// The 生字本 with 3,000 characters and 30,000 practices: opening the book and
// reading what the panel's first tiles need, as the program does when the
// panel opens, and what one practice's saving costs.
#include <benchmark/benchmark.h>

#include <QUrlQuery>
#include <filesystem>
#include <string>

#include "app/qt/pages/study_answers.h"
#include "bench/study_fixture.h"

namespace modian {
namespace {

std::string BookPath() {
  static const std::string path = [] {
    const std::string made = (std::filesystem::temp_directory_path() / "modian-study-bench.sqlite3").string();
    bench::FillStudyBook(made, 3000, 10);
    return made;
  }();
  return path;
}

// A fresh opening each time: the file checked, the tiles' facts read and
// written as the page's JSON.
void OpenBookToTiles(benchmark::State& state) {
  const std::string path = BookPath();
  state.counters["file_mb"] = double(std::filesystem::file_size(path)) / (1 << 20);
  for (auto _ : state) {
    StudyAnswers answers([&] { return path; });
    benchmark::DoNotOptimize(answers.Book(0));
  }
}
BENCHMARK(OpenBookToTiles)->Unit(benchmark::kMillisecond);

// One practice kept, synced to the disk, in the open book.
void SaveOnePractice(benchmark::State& state) {
  const std::string path = BookPath();
  StudyAnswers answers([&] { return path; });
  QUrlQuery query(QStringLiteral("c=%E6%98%A5&way=tracing&strokes=9&firstTry=9&helped=0&mistakes=0&ink=1,2,3,4"));
  for (auto _ : state) benchmark::DoNotOptimize(answers.Record(query, 1));
}
BENCHMARK(SaveOnePractice)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace modian

BENCHMARK_MAIN();
