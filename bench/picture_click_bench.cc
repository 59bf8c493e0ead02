// From a click on "图片" to the picture panel laid out, in the real window
// (offscreen) against a stroke-order site on loopback serving a 1 MB page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "app/handlers.h"
#include "app/program_state.h"
#include "app/qt/qt_toolkit.h"
#include "app/qt/web_engine_application.h"
#include "app/toolkit.h"
#include "app/window_definition.h"
#include "bench/stroke_order_page.h"
#include "tests/support/loopback_site.h"

namespace modian {
namespace {

// Each iteration times only OnPictureClicked; closing the panel runs with the clock paused, so the
// next iteration starts from a closed panel again.
void ClickToPicturePanel(benchmark::State& state) {
  for (auto _ : state) {
    OnPictureClicked();
    state.PauseTiming();
    OnPicturePanelClosed();
    state.ResumeTiming();
  }
  // The address checked is the one the loopback page carries, so a run whose clicks never found it
  // is marked as an error instead of reporting a time.
  if (StrokeImageUrl != "http://127.0.0.1:9/p.gif") {
    state.SkipWithError("the picture's address was not found");
  }
}
BENCHMARK(ClickToPicturePanel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace modian

int main(int argc, char** argv) {
  // One 1 MiB page at /mandarin.php, with its picture at the address checked after the loop.
  modian::test::LoopbackSite site(
      {{"/mandarin.php",
        {"text/html; charset=utf-8",
         modian::StrokeOrderPage(1 << 20, "http://127.0.0.1:9/p.gif")}}},
      modian::test::SiteScheme::kHttp);
  if (!site.ok()) return 1;
  const std::string host = site.host();
  // Overwrites any value already set, so the lookup goes to this site; the dictionary hosts are
  // pointed at the loopback address too.
  setenv("MODIAN_STROKE_ORDER_HOST", host.c_str(), 1);
  setenv("MODIAN_DICTIONARY_SEARCH_HOST", "127.0.0.1:9", 1);
  setenv("MODIAN_DICTIONARY_FILE_HOST", "127.0.0.1:9", 1);
  // The last argument 0 keeps a platform the caller has already chosen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  modian::WebEngineApplication application(argc, argv);
  int result = 0;
  {
    // The toolkit lives in this block, inside the application's lifetime, and is uninstalled
    // before it is destroyed.
    modian::QtToolkit toolkit;
    modian::InstallToolkit(&toolkit);
    modian::LoadWindow(modian::MainWindowDefinition());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    result = toolkit.Finish(0);
    modian::InstallToolkit(nullptr);
  }
  return result;
}
