// The picture lookup's own work on a downloaded page (everything but the
// network).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "app/picture_locator.h"
#include "app/program_state.h"
#include "app/toolkit.h"
#include "bench/stroke_order_page.h"
#include "text/gbk.h"

namespace modian {
namespace {

void CutAddressOutOfPage(benchmark::State& state) {
  const std::string text = StrokeOrderPage(std::size_t(state.range(0)));
  const ByteBlock page(text.begin(), text.end());
  const AnsiText character = Gbk("春");
  AnsiText address;
  for (auto _ : state) {
    // The lookup hands over its page; the copy made here is not its work.
    state.PauseTiming();
    ByteBlock downloaded = page;
    state.ResumeTiming();
    address = PictureAddressIn(std::move(downloaded), character);
    benchmark::DoNotOptimize(address);
  }
  if (address != "http://stroke.example/gif/" + character + ".gif") {
    state.SkipWithError("the address was not found");
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(page.size()));
}
BENCHMARK(CutAddressOutOfPage)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace modian
