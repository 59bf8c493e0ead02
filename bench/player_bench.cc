// What opening an animation costs: reading the emulator's WebAssembly out of
// the compiled-in resources (done for every opening), the URL mapping, the
// player's download from a file host that refuses it, and the whole way from
// load to the first frame in a real view (needs a display).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QWebEngineProfile>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/qt/pages/swf_fetch.h"
#include "app/qt/pages/page_scheme.h"
#include "app/qt/pages/swf_player.h"
#include "app/qt/web_engine_application.h"
#include "tests/support/loopback_site.h"
#include "tests/support/player_view.h"
#include "tests/support/swf_writer.h"
#include "web/request_object.h"

namespace {

using modian::test::LoopbackSite;
using modian::test::PlayerView;

void BM_ReadEmulatorWasm(benchmark::State& state) {
  const QStringList wasm = QDir(":/modian-pages/ruffle").entryList({"*.wasm"});
  if (wasm.isEmpty()) {
    state.SkipWithError("no WebAssembly in the resources");
    return;
  }
  qint64 bytes = 0;
  for (auto _ : state) {
    QFile file(":/modian-pages/ruffle/" + wasm.front());
    file.open(QIODevice::ReadOnly);
    const QByteArray data = file.readAll();
    bytes += data.size();
    benchmark::DoNotOptimize(data.constData());
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_ReadEmulatorWasm)->Unit(benchmark::kMillisecond);

void BM_PageUrlRoundTrip(benchmark::State& state) {
  const QByteArray address("https://zd.hwxnet.com/Files/WordSwf/%E6%98%A5.swf");
  for (auto _ : state) {
    benchmark::DoNotOptimize(modian::AddressPlayedBy(modian::PageUrlFor(address)));
  }
}
BENCHMARK(BM_PageUrlRoundTrip);

// The offline stroke order waits on this when the file host refuses.
void BM_FetchSwfFromRefusingHost(benchmark::State& state) {
  for (auto _ : state) {
    const auto request = modian::CreateRequestObject(modian::kMaxSwfBytes);
    benchmark::DoNotOptimize(
        modian::FetchSwf(*request, "https://127.0.0.1:9/Files/WordSwf/%61.swf", ""));
  }
}
BENCHMARK(BM_FetchSwfFromRefusingHost)->Unit(benchmark::kMillisecond);

void BM_OpenAnimationUntilPlaying(benchmark::State& state) {
  modian::test::SwfMovie movie;
  movie.background = {0x20, 0x60, 0xE0};
  movie.fill = {0xF0, 0x80, 0x10};
  LoopbackSite site({{"/a.swf", {"application/x-shockwave-flash", WriteSwf(movie)}}});
  if (!site.ok()) {
    state.SkipWithError("no loopback site");
    return;
  }
  const QUrl address(QString::fromStdString("https://" + site.host() + "/a.swf"));
  for (auto _ : state) {
    PlayerView player;
    if (player.Open(address) != "playing") {
      state.SkipWithError("the animation did not play");
      return;
    }
  }
}
BENCHMARK(BM_OpenAnimationUntilPlaying)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Without a display only the benchmarks that need none can run.
  if (std::getenv("DISPLAY") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  modian::WebEngineApplication application(argc, argv);
  modian::InstallPages(*QWebEngineProfile::defaultProfile());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
