// Percent-decoding a downloaded stroke-order page, against libcurl's unescape
// followed by one iconv call as a baseline, and the first marker search in the
// decoded page. The lookup's whole cut is in picture_locator_bench.cc.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <iconv.h>

#include <string>

#include "bench/stroke_order_page.h"
#include "text/gbk.h"
#include "text/markers.h"
#include "text/percent.h"

namespace modian {
namespace {

// Baseline: libcurl decodes into a newly allocated string, freed at the end of the iteration, and
// one iconv call converts it from UTF-8 to CP936.
void CurlUnescapeThenIconv(benchmark::State& state) {
  const auto page = StrokeOrderPage(static_cast<std::size_t>(state.range(0)));
  CURL* curl = curl_easy_init();
  const iconv_t converter = iconv_open("CP936", "UTF-8");
  std::string gbk;
  for (auto _ : state) {
    int length = 0;
    char* decoded = curl_easy_unescape(curl, page.data(),
                                       static_cast<int>(page.size()), &length);
    // The output buffer is as long as the decoded UTF-8, which is enough since CP936 uses no more
    // bytes per character than UTF-8.
    gbk.resize(static_cast<std::size_t>(length));
    char* in = decoded;
    std::size_t inLeft = static_cast<std::size_t>(length);
    char* out = gbk.data();
    std::size_t outLeft = gbk.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    // Trims the buffer to what iconv actually wrote.
    gbk.resize(gbk.size() - outLeft);
    curl_free(decoded);
    benchmark::DoNotOptimize(gbk);
  }
  iconv_close(converter);
  curl_easy_cleanup(curl);
  // Rates are per byte of the raw page here and in UrlDecodeOnly, but per byte of decoded text in
  // CutsOnly.
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(page.size()));
}

void UrlDecodeOnly(benchmark::State& state) {
  const auto page = StrokeOrderPage(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    // UrlDecode with its default options, timed over the whole page.
    benchmark::DoNotOptimize(UrlDecode(page));
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(page.size()));
}

void CutsOnly(benchmark::State& state) {
  // The page is decoded once, outside the timing, so only TextAfterLast's marker search is
  // measured.
  const auto text =
      UrlDecode(StrokeOrderPage(static_cast<std::size_t>(state.range(0))),
                {.viaUtf8 = true});
  const auto character = Gbk("\xE6\x98\xA5");
  // The marker is the character in GBK followed by the rest of the heading text in GBK.
  const auto firstMarker = character + Gbk("字的笔顺动画");
  for (auto _ : state) {
    benchmark::DoNotOptimize(TextAfterLast(text, firstMarker));
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(text.size()));
}

// 100 KiB, 1 MiB and 10 MiB pages.
constexpr std::int64_t kPageSizes[] = {100 << 10, 1 << 20, 10 << 20};

// Gives each benchmark all three sizes and millisecond units.
void PageSizes(benchmark::internal::Benchmark* benchmark) {
  for (const auto size : kPageSizes) benchmark->Arg(size);
  benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(CurlUnescapeThenIconv)->Apply(PageSizes);
BENCHMARK(UrlDecodeOnly)->Apply(PageSizes);
BENCHMARK(CutsOnly)->Apply(PageSizes);

}  // namespace
}  // namespace modian
