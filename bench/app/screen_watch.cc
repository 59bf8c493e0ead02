/*
 * Runs benchmarks against the program's real window and times how long a screen area takes to show
 * a wanted pixel. RunInWindow builds the application and toolkit, publishes the toolkit through
 * Window(), runs the benchmarks, then tears everything down in reverse. MillisecondsUntil splits
 * the work: a watcher thread with its own X connection grabs the area from the root window, while
 * the calling thread starts the action and keeps its event loop turning so the window can paint.
 * The two threads share atomic flags.
 */
#include "bench/app/screen_watch.h"

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "app/qt/qt_toolkit.h"
#include "app/qt/web_engine_application.h"
#include "app/toolkit.h"
#include "app/window_definition.h"
#include "tests/support/temporary_data_home.h"

namespace modian::bench {
namespace {

// Set only while RunInWindow runs, so Window() can be used only inside benchmarks it starts.
QtToolkit* window = nullptr;

}  // namespace

QtToolkit& Window() { return *window; }

int RunInWindow(int argc, char** argv) {
  // A practice written here is kept in the run's own folder.
  const test::TemporaryDataHome dataHome;
  WebEngineApplication application(argc, argv);
  QtToolkit toolkit;
  // Published and installed before the window definition loads and the benchmarks run, since both
  // reach the window through it.
  window = &toolkit;
  InstallToolkit(&toolkit);
  LoadWindow(MainWindowDefinition());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const int result = toolkit.Finish(0);
  // Uninstalled and cleared before `toolkit` goes out of scope at return.
  InstallToolkit(nullptr);
  window = nullptr;
  return result;
}

void ReleasePointerNow() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // Checked, so that the server has released the button when this returns.
  std::free(xcb_request_check(
      connection, xcb_test_fake_input_checked(connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME,
                                              root, 0, 0, 0)));
  xcb_disconnect(connection);
}

int RunInWindowWithoutSites(int argc, char** argv) {
  // Port 9 (discard) refuses every connection on loopback.
  for (const char* host : {"MODIAN_DICTIONARY_SEARCH_HOST", "MODIAN_DICTIONARY_FILE_HOST",
                           "MODIAN_STROKE_ORDER_HOST"}) {
    // Overwrites any value already set, and runs before the application starts so the program
    // reads these hosts.
    setenv(host, "127.0.0.1:9", 1);
  }
  return RunInWindow(argc, argv);
}

// Black (0,0,0) and red (255,0,0) pass; white (255,255,255) does not.
bool IsInk(QColor pixel) { return pixel.green() < 110; }

void Idle(int milliseconds) {
  QEventLoop waiting;
  QTimer::singleShot(milliseconds, &waiting, &QEventLoop::quit);
  waiting.exec();
}

double MillisecondsUntil(const QRect& globalArea, const PixelTest& wanted,
                         const std::function<void()>& begin) {
  // `started` holds the watcher until `origin` is written; the watcher clears `watching` when it
  // ends; `found` stays -1 unless a match is seen.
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
      bool seen = false;
      if (image != nullptr) {
        // ZPixmap at depth 24: blue, green, red, unused.
        const std::uint8_t* pixels = xcb_get_image_data(image);
        const int count = xcb_get_image_data_length(image) / 4;
        // Tests every second pixel to halve the work per grab: a 5×5 area has 25 pixels, of which
        // 13 are tested.
        for (int i = 0; i < count && !seen; i += 2) {
          seen = wanted(QColor(pixels[i * 4 + 2], pixels[i * 4 + 1], pixels[i * 4]));
        }
      }
      std::free(image);
      const double elapsed = std::chrono::duration<double, std::milli>(
                                 std::chrono::steady_clock::now() - origin)
                                 .count();
      if (seen) {
        found = elapsed;
        break;
      }
      // Gives up after 20 s, leaving `found` at -1.
      if (elapsed > 20'000) break;
    }
    xcb_disconnect(connection);
    // Cleared last, so the polling timer below quits only once the watcher is done with its
    // connection.
    watching = false;
  });
  origin = std::chrono::steady_clock::now();
  started = true;
  // Runs on this thread after the clock has started, so the time `begin` itself takes is counted.
  begin();
  QEventLoop waiting;
  QTimer poll;
  // A 1 ms timer checks the flag; meanwhile the running loop lets the window repaint while it is
  // watched.
  QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
    if (!watching) waiting.quit();
  });
  poll.start(1);
  waiting.exec();
  // Joined before returning, because the watcher captures this function's locals by reference.
  watcher.join();
  return found;
}

}  // namespace modian::bench
