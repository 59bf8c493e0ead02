// From a click on "动画" with the file host refused to the first stroke on
// the screen, beside the floor: the same view showing a plain local page, by
// the same watch on the screen. Runs the real window on the X display.
#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <thread>
#include <unistd.h>

#include "app/handlers.h"
#include "app/qt/html_view.h"
#include "app/qt/player/swf_player.h"
#include "app/qt/qt_toolkit.h"
#include "app/qt/web_engine_setup.h"
#include "app/toolkit.h"
#include "app/window_definition.h"

namespace modian {
namespace {

QtToolkit* toolkit = nullptr;

// Pixels with little green: the strokes' black and red, the plain page's black.
bool HasInk(const std::uint8_t* pixels, int count) {
  for (int i = 0; i < count; i += 2) {
    if (pixels[i * 4 + 1] < 110) return true;  // xcb's ZPixmap: B, G, R, x
  }
  return false;
}

// Starts `begin`, then gives the milliseconds until `globalArea` shows ink on
// the screen, or -1 after 20 s. The screen is read on a thread and X
// connection of its own, so the watch does not hold up the window's thread.
double MillisecondsUntilInk(const QRect& globalArea, const std::function<void()>& begin) {
  std::atomic<bool> watching{true};
  std::atomic<bool> started{false};
  std::atomic<double> found{-1};
  std::chrono::steady_clock::time_point origin;
  std::thread watcher([&] {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_window_t root =
        xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    while (!started) std::this_thread::yield();
    while (watching) {
      xcb_get_image_reply_t* image = xcb_get_image_reply(
          connection,
          xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root,
                        static_cast<std::int16_t>(globalArea.x()),
                        static_cast<std::int16_t>(globalArea.y()),
                        static_cast<std::uint16_t>(globalArea.width()),
                        static_cast<std::uint16_t>(globalArea.height()), ~0u),
          nullptr);
      const bool ink = image != nullptr &&
                       HasInk(xcb_get_image_data(image),
                              xcb_get_image_data_length(image) / 4);
      std::free(image);
      const double elapsed = std::chrono::duration<double, std::milli>(
                                 std::chrono::steady_clock::now() - origin)
                                 .count();
      if (ink) {
        found = elapsed;
        break;
      }
      if (elapsed > 20'000) break;
    }
    xcb_disconnect(connection);
    watching = false;
  });
  origin = std::chrono::steady_clock::now();
  started = true;
  begin();
  QEventLoop waiting;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
    if (!watching) waiting.quit();
  });
  poll.start(1);
  waiting.exec();
  watcher.join();
  return found;
}

void Idle(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
}

// The floor: the same view showing a plain page, on the player's own origin
// as the animation panel is once it has opened.
double PlainPageMilliseconds(HtmlView& view, const QRect& global) {
  const QUrl origin = PlayerFileUrl(QStringLiteral("/"));
  view.Engine()->setHtml(QStringLiteral("<body style='background:#fff'>"), origin);
  Idle(400);
  return MillisecondsUntilInk(global, [&] {
    view.Engine()->setHtml(QStringLiteral("<body style='background:#000'>"), origin);
  });
}

// Opens the panel again over itself, so the watched area stays inside the
// window, and gives the milliseconds until the first stroke shows.
double FirstStrokeMilliseconds(const QRect& global) {
  return MillisecondsUntilInk(global, [] { OnAnimationClicked(); });
}

void Report(benchmark::State& state, double floorTotal, double strokeTotal) {
  const double runs = static_cast<double>(state.iterations());
  state.counters["plain_page_ms"] = floorTotal / runs;
  state.counters["first_stroke_ms"] = strokeTotal / runs;
  state.counters["times_floor"] = strokeTotal / floorTotal;
}

// The player page loads anew: the first opening.
void ClickToFirstStrokeCold(benchmark::State& state) {
  auto* view = dynamic_cast<HtmlView*>(toolkit->Widget(Control::超文本浏览框1));
  double floorTotal = 0;
  double strokeTotal = 0;
  for (auto _ : state) {
    OnAnimationClicked();
    const QRect shown = view->ShownArea();
    const QRect global(view->mapToGlobal(shown.topLeft()), shown.size());
    const double floor = PlainPageMilliseconds(*view, global);
    view->Engine()->setHtml(QStringLiteral("<body style='background:#fff'>"),
                            PlayerFileUrl(QStringLiteral("/")));
    Idle(400);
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
BENCHMARK(ClickToFirstStrokeCold)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The live player page takes the next file: every later opening. Its last
// strokes are wiped first, as a closed panel's would be by then.
void ClickToFirstStrokeWarm(benchmark::State& state) {
  auto* view = dynamic_cast<HtmlView*>(toolkit->Widget(Control::超文本浏览框1));
  double floorTotal = 0;
  double strokeTotal = 0;
  for (auto _ : state) {
    OnAnimationClicked();
    const QRect shown = view->ShownArea();
    const QRect global(view->mapToGlobal(shown.topLeft()), shown.size());
    const double floor = PlainPageMilliseconds(*view, global);
    OnAnimationClicked();
    Idle(1'000);
    view->Engine()->page()->runJavaScript(
        "opening.cancel(); document.getElementById('strokes').replaceChildren();");
    Idle(400);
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
BENCHMARK(ClickToFirstStrokeWarm)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace modian

int main(int argc, char** argv) {
  setenv("MODIAN_DICTIONARY_SEARCH_HOST", "127.0.0.1:9", 1);
  setenv("MODIAN_DICTIONARY_FILE_HOST", "127.0.0.1:9", 1);
  setenv("MODIAN_STROKE_ORDER_HOST", "127.0.0.1:9", 1);
  modian::PrepareWebEngine(geteuid() == 0);
  modian::RegisterSwfPlayerScheme();
  QApplication application(argc, argv);
  modian::ComposeWindowsForWebViews();
  int result = 0;
  {
    modian::QtToolkit qt;
    modian::toolkit = &qt;
    modian::InstallToolkit(&qt);
    modian::LoadWindow(modian::MainWindowDefinition());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    result = qt.Finish(0);
    modian::InstallToolkit(nullptr);
  }
  return result;
}
