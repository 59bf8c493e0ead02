// 写一写: from lifting the pen to the accepted stroke's ink on the screen, for
// each stroke of 春 written with the X pointer along its centre line, beside
// the floor: the same view drawing the same ink on a plain page as the pen
// lifts, with no judge. Median and worst over the strokes. Runs the real
// window on the X display.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QPoint>
#include <QRect>
#include <QWebEngineView>
#include <algorithm>
#include <vector>

#include "app/characters/stroke_medians.h"
#include "app/handlers.h"
#include "app/qt/html_view.h"
#include "app/qt/pages/page_scheme.h"
#include "app/qt/qt_toolkit.h"
#include "bench/app/screen_watch.h"
#include "tests/support/page_element.h"
#include "tests/support/player_view.h"
#include "tests/support/screen_pointer.h"
#include "tests/support/wait_for.h"

namespace modian {
namespace {

using namespace std::chrono_literals;

// The practice square's ink, and the floor page's.
bool IsStrokeInk(QColor pixel) {
  return std::abs(pixel.red() - 0x22) <= 6 && std::abs(pixel.green() - 0x22) <= 6 &&
         std::abs(pixel.blue() - 0x22) <= 6;
}

QString State(QWebEngineView& engine) {
  return test::Evaluate(engine, "document.body ? document.body.dataset.state || '' : ''");
}

// A stroke as the pointer writes it: its centre line in the square, on the
// screen, and a small area on its middle where its ink shows.
struct Writing {
  std::vector<QPoint> path;
  QRect inkArea;
};

std::vector<Writing> WritingsOf(char32_t character, QWebEngineView& engine, const QRect& square) {
  const int padding = qRound(square.width() * 0.06);
  const double scale = (square.width() - 2.0 * padding) / 1024;
  std::vector<Writing> writings;
  for (const Median& median : StrokeMedians(character)) {
    Writing writing;
    for (const MedianPoint& point : median) {
      writing.path.push_back(engine.mapToGlobal(
          square.topLeft() + QPoint(qRound(padding + point.x * scale), qRound(padding + point.y * scale))));
    }
    const QPoint middle = writing.path[writing.path.size() / 2];
    writing.inkArea = QRect(middle - QPoint(2, 2), QSize(5, 5));
    writings.push_back(writing);
  }
  return writings;
}

// Whether some pixel of `globalArea` shows ink now.
bool Inked(const QRect& globalArea) {
  const QImage shot = QGuiApplication::primaryScreen()
                          ->grabWindow(0, globalArea.x(), globalArea.y(), globalArea.width(),
                                       globalArea.height())
                          .toImage();
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (IsStrokeInk(shot.pixelColor(x, y))) return true;
    }
  }
  return false;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

// Writes each stroke up to lifting the pen, then lifts it and watches its ink
// come; strokes whose ink area an earlier stroke has inked are not timed.
std::vector<double> PenUpToInk(const std::vector<Writing>& writings) {
  std::vector<double> times;
  for (const Writing& writing : writings) {
    if (!test::PressThrough(writing.path)) return {};
    bench::Idle(150);
    if (Inked(writing.inkArea)) {
      bench::ReleasePointerNow();
      bench::Idle(300);
      continue;
    }
    times.push_back(bench::MillisecondsUntil(writing.inkArea, IsStrokeInk, bench::ReleasePointerNow));
    bench::Idle(300);
  }
  return times;
}

// The floor: the whole view turns to ink as the pen lifts.
constexpr char kPlainPage[] =
    "<body style='margin:0;height:100vh;background:#fffdf6;touch-action:none'"
    " onpointerdown='event.preventDefault()'"
    " onpointerup=\"document.body.style.background='#222222'\"></body>";

void PenUpToStrokeInk(benchmark::State& state) {
  auto* view = dynamic_cast<HtmlView*>(bench::Window().Widget(Control::超文本浏览框1));
  qobject_cast<QLineEdit*>(bench::Window().Widget(Control::编辑框1))->setText(QStringLiteral("春"));
  std::vector<double> practice, plain;
  for (auto _ : state) {
    OnAnimationClicked();
    QWebEngineView& engine = *view->Engine();
    if (!test::WaitFor([&] { return State(engine) == "strokes"; }, 40s)) {
      state.SkipWithError("the strokes never showed");
      return;
    }
    test::Evaluate(engine, "document.querySelector('.practise').click()");
    test::WaitFor([&] { return State(engine) == "practice"; }, 10s);
    const QRect square = test::ElementPlace(engine, "#practice");
    const std::vector<Writing> writings = WritingsOf(U'春', engine, square);
    const std::vector<double> inked = PenUpToInk(writings);
    if (inked.empty() || State(engine) != "practice-done") {
      state.SkipWithError("the strokes were not all accepted at the first try");
      return;
    }
    practice.insert(practice.end(), inked.begin(), inked.end());

    for (const Writing& writing : writings) {
      engine.setHtml(QString::fromLatin1(kPlainPage), PageFileUrl(QStringLiteral("/")));
      bench::Idle(400);
      const std::vector<double> floor = PenUpToInk({writing});
      plain.insert(plain.end(), floor.begin(), floor.end());
    }
    state.SetIterationTime(Median(practice) / 1000);
  }
  state.counters["strokes_timed"] = double(practice.size());
  state.counters["practice_median_ms"] = Median(practice);
  state.counters["practice_worst_ms"] = *std::max_element(practice.begin(), practice.end());
  state.counters["plain_median_ms"] = Median(plain);
  state.counters["plain_worst_ms"] = plain.empty() ? -1 : *std::max_element(plain.begin(), plain.end());
}
BENCHMARK(PenUpToStrokeInk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace modian

int main(int argc, char** argv) { return modian::bench::RunInWindowWithoutSites(argc, argv); }
