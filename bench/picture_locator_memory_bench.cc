// The peak of memory that one picture lookup takes, from the click to the
// address, against a stroke-order site on loopback that sends a large page
// or a page without end. Peak: the highest growth of the bytes held through
// operator new during the lookup (allocation_meter.h), against the page's
// size and against the cap on what the lookup keeps.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/handlers.h"
#include "app/picture_locator.h"
#include "app/program_state.h"
#include "bench/allocation_meter.h"
#include "bench/stroke_order_page.h"
#include "tests/support/recording_toolkit.h"
#include "text/gbk.h"

namespace modian {
namespace {

constexpr std::size_t kMiB = 1 << 20;

// The stroke-order site: a page of 10 MiB with its length, or a chunked page
// that goes on until the client hangs up. Sent from the page in place, so
// that the site itself holds no copy of it.
class Site {
 public:
  Site() : page_(StrokeOrderPage(10 * kMiB)) {
    server_.Get("/mandarin.php", [this](const httplib::Request&,
                                        httplib::Response& response) {
      if (endless_) {
        response.set_chunked_content_provider(
            "text/html", [this](std::size_t, httplib::DataSink& sink) {
              return sink.write(page_.data(), 16 << 10);
            });
        return;
      }
      response.set_content_provider(
          page_.size(), "text/html",
          [this](std::size_t offset, std::size_t length,
                 httplib::DataSink& sink) {
            return sink.write(page_.data() + offset,
                              std::min<std::size_t>(length, 64 << 10));
          });
    });
    const int port = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Read once, at the first lookup.
    setenv("MODIAN_STROKE_ORDER_HOST",
           ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
  }
  ~Site() {
    server_.stop();
    thread_.join();
  }

  std::size_t PageSize() const { return page_.size(); }
  void SendEndless(bool endless) { endless_ = endless; }

 private:
  const std::string page_;
  std::atomic<bool> endless_{false};
  httplib::Server server_;
  std::thread thread_;
};

Site& TheSite() {
  static Site site;
  return site;
}

// `pageSize`: what the peak is set against, in x_page.
void PeakOfOneLookup(benchmark::State& state, bool endless,
                     std::size_t pageSize, const AnsiText& wantAddress) {
  TheSite().SendEndless(endless);
  test::RecordingToolkit toolkit;
  toolkit.state[Control::编辑框1].text = Gbk("春");
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t before = LiveBytes();
    ResetPeakBytes();
    LocateStrokePicture();
    peak = std::max(peak, PeakBytes() - before);
  }
  if (StrokeImageUrl != wantAddress) {
    state.SkipWithError("the lookup did not end with the address expected");
  } else if (peak >= 3 * pageSize) {
    state.SkipWithError("the lookup held three times the page or more");
  }
  state.counters["peak_MiB"] = double(peak) / kMiB;
  state.counters["x_page"] = double(peak) / double(pageSize);
  OnProgramExit();
}

// x_page: the peak against the page's size.
void LookupOfA10MiBPage(benchmark::State& state) {
  PeakOfOneLookup(state, false, TheSite().PageSize(),
                  "http://stroke.example/gif/" + Gbk("春") + ".gif");
}
BENCHMARK(LookupOfA10MiBPage)->Iterations(3)->Unit(benchmark::kMillisecond);

// x_page: the peak against the cap on what the lookup keeps.
void LookupOfAnEndlessPage(benchmark::State& state) {
  PeakOfOneLookup(state, true, kStrokePageLimitBytes, "http.gif");
}
BENCHMARK(LookupOfAnEndlessPage)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace modian
