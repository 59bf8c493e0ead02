// From a press on "生字" to the first tiles of a 生字本 of 3,000 characters
// and 30,000 practices on the screen, beside the floor: the same view
// showing a plain page of the program's own origin, by the same watch on
// the screen. Runs the real window on the X display, with the book in the
// run's own folder.
#include <benchmark/benchmark.h>

#include <QWebEngineView>
#include <filesystem>

#include "app/handlers.h"
#include "app/open_page_panel.h"
#include "app/qt/html_view.h"
#include "app/qt/pages/page_scheme.h"
#include "app/qt/pages/study_answers.h"
#include "app/qt/qt_toolkit.h"
#include "bench/app/screen_watch.h"
#include "bench/study_fixture.h"

namespace modian {
namespace {

void ShowBlank(HtmlView& view, const char* colour) {
  view.Engine()->setHtml(QStringLiteral("<body style='background:%1'>").arg(QLatin1String(colour)),
                         PageFileUrl(QStringLiteral("/")));
}

// The book is opened by the first press of the run; each timed one finds it
// open (modian_study_bench times the opening itself).
void PressToFirstTiles(benchmark::State& state) {
  bench::FillStudyBook(StudyBookPathFromEnvironment(), 3000, 10);
  auto* view = dynamic_cast<HtmlView*>(bench::Window().Widget(Control::超文本浏览框5));
  double floorTotal = 0;
  double tilesTotal = 0;
  for (auto _ : state) {
    // The panel shown on a blank page: the study page is loaded, and the
    // book opened, by the press that is timed alone.
    OpenPagePanel({}, Control::外形框6, Control::超文本浏览框5, AnsiText("about:blank"));
    bench::Idle(400);
    // The tiles' first row, below the counts and the days, right of where
    // the compact window's field and buttons lie under the view.
    const QRect shown = view->ShownArea();
    const QRect tiles(view->mapToGlobal(shown.topLeft() + QPoint(150, 100)), QSize(280, 70));
    // Drawn white: a new view draws nothing at first.
    const auto white = [](QColor pixel) { return pixel == QColor(Qt::white); };
    bench::MillisecondsUntil(tiles, white, [&] { ShowBlank(*view, "#fff"); });
    bench::Idle(400);
    const double floor = bench::MillisecondsUntil(tiles, bench::IsInk, [&] { ShowBlank(*view, "#000"); });
    bench::MillisecondsUntil(tiles, white, [&] { ShowBlank(*view, "#fff"); });
    bench::Idle(400);
    const double firstTiles = bench::MillisecondsUntil(tiles, bench::IsInk, [] { OnStudyLabelPressed(0, 0, 0); });
    state.SetIterationTime(firstTiles / 1000);
    if (floor < 0 || firstTiles < 0) {
      state.SkipWithError("nothing came onto the screen");
      return;
    }
    floorTotal += floor;
    tilesTotal += firstTiles;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["plain_page_ms"] = floorTotal / runs;
  state.counters["first_tiles_ms"] = tilesTotal / runs;
  state.counters["file_mb"] = double(std::filesystem::file_size(StudyBookPathFromEnvironment())) / (1 << 20);
}
BENCHMARK(PressToFirstTiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace modian

int main(int argc, char** argv) { return modian::bench::RunInWindowWithoutSites(argc, argv); }
