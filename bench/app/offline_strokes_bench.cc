// From a click on "动画" with the file host refused to the first stroke on
// the screen, and from a click on "字典" with its site refused to the
// program's own entry, beside the floor: the same view showing a plain local
// page, by the same watch on the screen. Runs the real window on the X
// display.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>

#include "app/handlers.h"
#include "app/qt/html_view.h"
#include "app/qt/pages/page_scheme.h"
#include "app/qt/qt_toolkit.h"
#include "app/window_definition.h"
#include "bench/app/screen_watch.h"

namespace modian {
namespace {

// The floor: the same view showing a plain page, on the player's own origin
// as the animation panel is once it has opened.
double PlainPageMilliseconds(HtmlView& view, const QRect& global) {
  const QUrl origin = PageFileUrl(QStringLiteral("/"));
  view.Engine()->setHtml(QStringLiteral("<body style='background:#fff'>"), origin);
  bench::Idle(400);
  return bench::MillisecondsUntil(global, bench::IsInk, [&] {
    view.Engine()->setHtml(QStringLiteral("<body style='background:#000'>"), origin);
  });
}

// Opens the panel again over itself, so the watched area stays inside the
// window, and gives the milliseconds until the first stroke shows.
double FirstStrokeMilliseconds(const QRect& global) {
  return bench::MillisecondsUntil(global, bench::IsInk, [] { OnAnimationClicked(); });
}

void Report(benchmark::State& state, double floorTotal, double strokeTotal) {
  const double runs = static_cast<double>(state.iterations());
  state.counters["plain_page_ms"] = floorTotal / runs;
  state.counters["first_stroke_ms"] = strokeTotal / runs;
  state.counters["times_floor"] = strokeTotal / floorTotal;
}

// Each run measures the floor, readies the view with `prepare`, then opens
// the panel and watches for the first stroke.
void ClickToFirstStroke(benchmark::State& state,
                        const std::function<void(HtmlView&)>& prepare) {
  auto* view = dynamic_cast<HtmlView*>(bench::Window().Widget(Control::超文本浏览框1));
  double floorTotal = 0;
  double strokeTotal = 0;
  for (auto _ : state) {
    OnAnimationClicked();
    const QRect shown = view->ShownArea();
    const QRect global(view->mapToGlobal(shown.topLeft()), shown.size());
    const double floor = PlainPageMilliseconds(*view, global);
    prepare(*view);
    const double firstStroke = FirstStrokeMilliseconds(global);
    state.SetIterationTime(firstStroke / 1000);
    if (floor < 0 || firstStroke < 0) {
      state.SkipWithError("nothing came onto the screen");
      return;
    }
    floorTotal += floor;
    strokeTotal += firstStroke;
  }
  Report(state, floorTotal, strokeTotal);
}

// The player page loads anew: the first opening without a warmed player.
void ClickToFirstStrokeCold(benchmark::State& state) {
  ClickToFirstStroke(state, [](HtmlView& view) {
    view.Engine()->setHtml(QStringLiteral("<body style='background:#fff'>"),
                           PageFileUrl(QStringLiteral("/")));
    bench::Idle(400);
  });
}
BENCHMARK(ClickToFirstStrokeCold)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The live player page takes the next file: every later opening. Its last
// strokes are wiped first, as a closed panel's would be by then.
void ClickToFirstStrokeWarm(benchmark::State& state) {
  ClickToFirstStroke(state, [](HtmlView& view) {
    OnAnimationClicked();
    bench::Idle(1'000);
    view.Engine()->page()->runJavaScript(
        "opening.cancel(); document.getElementById('strokes').replaceChildren();");
    bench::Idle(400);
  });
}
BENCHMARK(ClickToFirstStrokeWarm)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The dictionary panel, its site refused, opened over itself: from the click
// to the program's own entry on the screen (its character in ink), beside
// the same floor.
void ClickDictionaryToEntry(benchmark::State& state) {
  auto* view = dynamic_cast<HtmlView*>(bench::Window().Widget(Control::超文本浏览框3));
  double floorTotal = 0;
  double entryTotal = 0;
  for (auto _ : state) {
    // The entry settles before the floor is measured over it.
    OnDictionaryClicked();
    bench::Idle(2'000);
    const QRect shown = view->ShownArea();
    const QRect global(view->mapToGlobal(shown.topLeft()), shown.size());
    const double floor = PlainPageMilliseconds(*view, global);
    view->Engine()->setHtml(QStringLiteral("<body style='background:#fff'>"),
                            PageFileUrl(QStringLiteral("/")));
    bench::Idle(400);
    const double entry =
        bench::MillisecondsUntil(global, bench::IsInk, [] { OnDictionaryClicked(); });
    state.SetIterationTime(entry / 1000);
    if (floor < 0 || entry < 0) {
      state.SkipWithError("nothing came onto the screen");
      return;
    }
    floorTotal += floor;
    entryTotal += entry;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["plain_page_ms"] = floorTotal / runs;
  state.counters["entry_ms"] = entryTotal / runs;
  state.counters["times_floor"] = entryTotal / floorTotal;
}
BENCHMARK(ClickDictionaryToEntry)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace modian

int main(int argc, char** argv) { return modian::bench::RunInWindowWithoutSites(argc, argv); }
