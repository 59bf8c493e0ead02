// Opening a Flash movie in the animation panel against a loopback https file
// host, beside the floor: the dictionary panel showing a plain page from the
// same host, each on its first opening (cold) and on reopening after 关闭
// (warm), watched on the screen. Then the memory of the program and its web
// engine processes at rest and after 20 lookups of every kind, and the
// processor time they take at rest. Runs the real window on the X display.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <cstdlib>
#include <map>
#include <string>

#include "app/handlers.h"
#include "app/qt/qt_toolkit.h"
#include "app/window_definition.h"
#include "bench/app/screen_watch.h"
#include "tests/support/loopback_site.h"
#include "tests/support/swf_writer.h"

namespace modian {
namespace {

// Each character's movie and dictionary page show in a colour of their own,
// so that an opening is seen only once its own page or movie is on screen.
struct Lookup {
  QString character;
  const char* gbkQuery;
  const char* utf8Path;
  test::Rgb colour;
};
const Lookup kSpring{QStringLiteral("春"), "%B4%BA", "/Files/WordSwf/春.swf", {0xC0, 0x20, 0x20}};
const Lookup kSummer{QStringLiteral("夏"), "%CF%C4", "/Files/WordSwf/夏.swf", {0x20, 0x40, 0xC0}};

std::map<std::string, test::SiteFile> SiteFiles() {
  std::map<std::string, test::SiteFile> files;
  for (const Lookup& lookup : {kSpring, kSummer}) {
    test::SwfMovie movie;
    movie.widthPixels = 550;
    movie.heightPixels = 400;
    movie.background = {0xFF, 0xFF, 0xFF};
    movie.fill = lookup.colour;
    files[lookup.utf8Path] = {"application/x-shockwave-flash", test::WriteSwf(movie)};
    char page[200];
    std::snprintf(page, sizeof page,
                  "<html><body style='margin:0;background:#%02x%02x%02x'></body></html>",
                  lookup.colour.red, lookup.colour.green, lookup.colour.blue);
    files[std::string("/ZdSearch.asp?Query=") + lookup.gbkQuery +
          "&Submit=%D7%D6%B5%E4%B2%E9%D1%AF&Search=SWord"] = {"text/html", page};
  }
  return files;
}

bench::PixelTest Shows(const test::Rgb& colour) {
  return [want = QColor(colour.red, colour.green, colour.blue)](QColor pixel) {
    return std::abs(pixel.red() - want.red()) < 24 &&
           std::abs(pixel.green() - want.green()) < 24 &&
           std::abs(pixel.blue() - want.blue()) < 24;
  };
}

void Type(const QString& character) {
  qobject_cast<QLineEdit*>(bench::Window().Widget(Control::编辑框1))->setText(character);
}

// What a panel shows of its view: the window below the 30-pixel strip. The
// window keeps its top-left corner as it grows.
QRect GlobalPanelArea(QSize window) {
  const QWidget* top = bench::Window().Widget(Control::MainWindow);
  return QRect(top->mapToGlobal(QPoint(0, 30)), QSize(window.width(), window.height() - 30));
}

// Milliseconds from the click to `lookup`'s colour in the panel.
double Open(void (*click)(), QSize window, const Lookup& lookup) {
  Type(lookup.character);
  return bench::MillisecondsUntil(GlobalPanelArea(window), Shows(lookup.colour), click);
}

const QSize kDictionaryWindow(610, 420);
const QSize kAnimationWindow(500, 520);

// Private memory (USS) of this process and every process it started, in MB.
double PrivateMegabytes() {
  std::map<int, int> parentOf;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
    bool isPid = false;
    const int pid = entry.toInt(&isPid);
    if (!isPid) continue;
    QFile stat("/proc/" + entry + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray line = stat.readAll();
    parentOf[pid] = line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toInt();
  }
  const int self = getpid();
  double kilobytes = 0;
  for (const auto& [pid, parent] : parentOf) {
    int ancestor = pid;
    while (ancestor > 1 && ancestor != self) ancestor = parentOf.count(ancestor) ? parentOf[ancestor] : 0;
    if (ancestor != self) continue;
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& row : rollup.readAll().split('\n')) {
      if (row.startsWith("Private_Clean:") || row.startsWith("Private_Dirty:")) {
        kilobytes += row.simplified().split(' ').value(1).toDouble();
      }
    }
  }
  return kilobytes / 1024;
}

// Processor seconds used so far by this process and its children alive.
double ProcessorSeconds() {
  double ticks = 0;
  const int self = getpid();
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
    QFile stat("/proc/" + entry + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QList<QByteArray> fields = stat.readAll().split(')').value(1).trimmed().split(' ');
    const int pid = entry.toInt();
    const int parent = fields.value(1).toInt();
    if (pid != self && parent != self) {
      // The web engine's helpers are children of its main helper process.
      QFile parentStat(QStringLiteral("/proc/%1/stat").arg(parent));
      if (!parentStat.open(QIODevice::ReadOnly) ||
          parentStat.readAll().split(')').value(1).trimmed().split(' ').value(1).toInt() != self) {
        continue;
      }
    }
    ticks += fields.value(11).toDouble() + fields.value(12).toDouble();
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// At rest once the player has warmed up at idle and the engine has collected
// what the warm-up left behind, some 6 s after the window shows.
void AtRest(benchmark::State& state) {
  for (auto _ : state) {
    bench::Idle(10'000);
    const double before = ProcessorSeconds();
    bench::Idle(5'000);
    state.counters["cpu_at_rest_percent"] = (ProcessorSeconds() - before) / 5 * 100;
    state.counters["private_mb_at_rest"] = PrivateMegabytes();
  }
}
BENCHMARK(AtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

void OpenMovieBesideDictionaryPage(benchmark::State& state) {
  double coldFloor = 0, coldMovie = 0, warmFloor = 0, warmMovie = 0;
  int runs = 0;
  for (auto _ : state) {
    // The two panels show different characters' colours, so that neither
    // is taken for the other's last picture.
    const Lookup& page = runs % 2 == 0 ? kSpring : kSummer;
    const Lookup& movie = runs % 2 == 0 ? kSummer : kSpring;
    const double floorMs = Open(OnDictionaryClicked, kDictionaryWindow, page);
    bench::Idle(300);
    OnDictionaryPanelClosed();
    bench::Idle(300);
    const double movieMs = Open(OnAnimationClicked, kAnimationWindow, movie);
    bench::Idle(300);
    OnAnimationPanelClosed();
    bench::Idle(500);
    if (floorMs < 0 || movieMs < 0) {
      state.SkipWithError("the page or the movie did not show");
      return;
    }
    if (runs++ == 0) {
      coldFloor = floorMs;
      coldMovie = movieMs;
    } else {
      warmFloor += floorMs;
      warmMovie += movieMs;
    }
  }
  const int warmRuns = runs - 1;
  state.counters["cold_floor_ms"] = coldFloor;
  state.counters["cold_movie_ms"] = coldMovie;
  state.counters["cold_times_floor"] = coldMovie / coldFloor;
  state.counters["warm_floor_ms"] = warmFloor / warmRuns;
  state.counters["warm_movie_ms"] = warmMovie / warmRuns;
  state.counters["warm_times_floor"] = warmMovie / warmFloor;
}
BENCHMARK(OpenMovieBesideDictionaryPage)->Iterations(6)->Unit(benchmark::kMillisecond);

void PrivateMemoryAfterTwentyLookupsOfEachKind(benchmark::State& state) {
  for (auto _ : state) {
    for (int round = 0; round < 20; ++round) {
      Type(round % 2 == 0 ? kSpring.character : kSummer.character);
      using Handler = void (*)();
      const std::pair<Handler, Handler> panels[] = {
          {OnDictionaryClicked, OnDictionaryPanelClosed},
          {OnAnimationClicked, OnAnimationPanelClosed},
          {OnPictureClicked, OnPicturePanelClosed}};
      for (const auto& [open, close] : panels) {
        open();
        bench::Idle(700);
        close();
      }
    }
    bench::Idle(2'000);
    state.counters["private_mb_after_60_lookups"] = PrivateMegabytes();
  }
}
BENCHMARK(PrivateMemoryAfterTwentyLookupsOfEachKind)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace modian

int main(int argc, char** argv) {
  modian::test::LoopbackSite site(modian::SiteFiles());
  if (!site.ok()) return 1;
  setenv("MODIAN_DICTIONARY_SEARCH_HOST", site.host().c_str(), 1);
  setenv("MODIAN_DICTIONARY_FILE_HOST", site.host().c_str(), 1);
  setenv("MODIAN_STROKE_ORDER_HOST", site.host().c_str(), 1);
  // The stand-in site's certificate is its own.
  setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--ignore-certificate-errors", 0);
  return modian::bench::RunInWindow(argc, argv);
}
