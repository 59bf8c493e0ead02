// The 生字本 of the real program on the X display, kept in a folder of the
// test's own across runs: a practice written with the pointer in the
// animation panel is there after the program is killed right after 写完了
// and after a restart; a damaged file is left byte for byte; two programs
// writing the same book both keep what they wrote.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/characters/stroke_medians.h"
#include "tests/support/read_apart.h"
#include "tests/support/running_program.h"
#include "tests/support/temporary_data_home.h"
#include "tests/support/wait_for.h"

namespace modian::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

const WindowGeometry kPanel = {611, 419, 500, 520};
const WindowGeometry kCompact = {611, 419, 145, 210};
// Where the animation panel's button 写一写 lies in the window when the
// sites cannot be had.
constexpr std::pair<int, int> kPractise = {315, 480};

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class StudyProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
  }

  std::vector<std::string> Environment() const {
    return {"MODIAN_REPORT_FIRST_SHOW=1", "XDG_DATA_HOME=" + data_.Path()};
  }

  fs::path File() const { return fs::path(data_.Path()) / "modian" / "study.sqlite3"; }

  // The practices kept that went to their end.
  std::string Practices() const {
    return ReadApart(File().string(), "SELECT count(*) FROM practices WHERE finished = 1");
  }

  // Whether some pixel of `area` of the window passes `wanted` within 20 s.
  bool Shows(const RunningProgram& program, const QRect& area, const std::function<bool(QRgb)>& wanted) const {
    const QString shot = QString::fromStdString((fs::path(data_.Path()) / "window.png").string());
    return WaitFor(
        [&] {
          if (!program.Screenshot(shot.toStdString())) return false;
          const QImage image(shot);
          const QRect inside = area.intersected(image.rect());
          for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
              if (wanted(image.pixel(x, y))) return true;
            }
          }
          return false;
        },
        20s);
  }

  static void Started(RunningProgram& program) {
    ASSERT_TRUE(program.NextLine(60s).starts_with("modian-first-show"));
    ASSERT_TRUE(program.WaitForWindow(10s));
  }

  // Where a point of the stroke data lies in the window, in `square`.
  static std::pair<int, int> At(const QRect& square, const MedianPoint& point) {
    const int padding = qRound(square.width() * 0.06);
    const double scale = (square.width() - 2.0 * padding) / 1024;
    return {square.left() + padding + int(point.x * scale), square.top() + padding + int(point.y * scale)};
  }

  // The practice square of 描红 shown in the window: its 田字格's pink frame,
  // with the grey outline on the first stroke's middle; empty while none is.
  QRect PracticeSquare(const RunningProgram& program) const {
    const QString shot = QString::fromStdString((fs::path(data_.Path()) / "window.png").string());
    if (!program.Screenshot(shot.toStdString())) return {};
    const QImage image(shot);
    const QRgb frame = qRgb(0xe8, 0xa0, 0xa0);
    const auto firstAndLast = [&](auto pixelAt, int length) {
      int first = -1, last = -1;
      for (int k = 0; k < length; ++k) {
        if (pixelAt(k) != frame) continue;
        if (first < 0) first = k;
        last = k;
      }
      return std::pair{first, last};
    };
    const int middle = image.height() / 2;
    const auto [left, right] = firstAndLast([&](int x) { return image.pixel(x, middle); }, image.width());
    if (left < 0 || right - left < 100) return {};
    const auto [top, bottom] = firstAndLast([&](int y) { return image.pixel(left + 3, y); }, image.height());
    const QRect square(left, top, right - left + 1, bottom - top + 1);
    if (top < 0 || std::abs(square.width() - square.height()) > 2) return {};
    const Median first = StrokeMedians(U'春').front();
    const auto [x, y] = At(square, first[first.size() / 2]);
    return image.pixel(x, y) == qRgb(0xdd, 0xdd, 0xdd) ? square : QRect();
  }

  // Opens the animation panel of the field's 春 and starts 写一写; the
  // practice square.
  QRect OpenPractice(RunningProgram& program) const {
    EXPECT_TRUE(program.Click(72, 179));
    const WindowGeometry geometry = program.Geometry();
    EXPECT_EQ(program.WaitForGeometry({geometry.x, geometry.y, 500, 520}).width, 500);
    QRect square;
    WaitFor(
        [&] {
          program.Click(kPractise.first, kPractise.second);
          return WaitFor([&] { return !(square = PracticeSquare(program)).isEmpty(); }, 2s);
        },
        40s);
    return square;
  }

  // Writes each stroke of 春 along its centre line in `square`.
  static void WriteSpring(RunningProgram& program, const QRect& square) {
    for (const Median& median : StrokeMedians(U'春')) {
      std::vector<std::pair<int, int>> points;
      for (const MedianPoint& point : median) points.push_back(At(square, point));
      ASSERT_TRUE(program.Drag(points));
      std::this_thread::sleep_for(300ms);
    }
  }

  void Practise(RunningProgram& program) const {
    const QRect square = OpenPractice(program);
    ASSERT_FALSE(square.isEmpty()) << "no practice square";
    WriteSpring(program, square);
  }

  const TemporaryDataHome data_;
};

// Killed right after 写完了, the practice of 春 is there, the file checks
// out, and the restarted program shows the character's tile.
TEST_F(StudyProgramTest, APracticeOutlivesAKillAndARestart) {
  {
    RunningProgram program(MODIAN_PROGRAM, Environment());
    Started(program);
    Practise(program);
    ASSERT_TRUE(WaitFor([&] { return Practices() == "1"; }, 10s)) << "the practice was never saved";
    program.Signal(SIGKILL);
    ASSERT_TRUE(program.WaitForExit(10s).has_value());
  }
  EXPECT_EQ(ReadApart(File().string(), "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(Practices(), "1");
  EXPECT_EQ(ReadApart(File().string(), "SELECT length(ink) - length(replace(ink, ';', '')) FROM practices"), "8")
      << "nine strokes of ink";

  RunningProgram program(MODIAN_PROGRAM, Environment());
  Started(program);
  ASSERT_TRUE(program.Click(60, 15));
  ASSERT_EQ(program.WaitForGeometry(kPanel), kPanel);
  // The tile's Kai glyph, dark on the tiles' row; an empty book shows grey
  // words there.
  EXPECT_TRUE(Shows(program, QRect(14, 125, 66, 75), [](QRgb pixel) { return qGray(pixel) < 60; }))
      << "no tile of 春";
  EXPECT_EQ(Practices(), "1");
}

// Killed in the middle of a practice, the strokes written so far are kept,
// the practice marked as cut short.
TEST_F(StudyProgramTest, AKillMidwayLosesNoStrokeWritten) {
  {
    RunningProgram program(MODIAN_PROGRAM, Environment());
    Started(program);
    const QRect square = OpenPractice(program);
    ASSERT_FALSE(square.isEmpty()) << "no practice square";
    const std::vector<Median> medians = StrokeMedians(U'春');
    for (std::size_t k = 0; k < 3; ++k) {
      std::vector<std::pair<int, int>> points;
      for (const MedianPoint& point : medians[k]) points.push_back(At(square, point));
      ASSERT_TRUE(program.Drag(points));
      std::this_thread::sleep_for(300ms);
    }
    ASSERT_TRUE(WaitFor(
        [&] {
          return ReadApart(File().string(),
                           "SELECT length(ink) - length(replace(ink, ';', '')) FROM practices") == "2";
        },
        10s))
        << "the third stroke was never kept";
    program.Signal(SIGKILL);
    ASSERT_TRUE(program.WaitForExit(10s).has_value());
  }
  EXPECT_EQ(ReadApart(File().string(), "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(ReadApart(File().string(), "SELECT count(*) || ' ' || sum(finished) FROM practices"), "1 0");
}

// A file that is no book: the program says so, keeps working, and leaves
// it byte for byte, through a practice and the end of the program.
TEST_F(StudyProgramTest, ADamagedFileIsLeftByteForByte) {
  fs::create_directories(File().parent_path());
  std::ofstream(File(), std::ios::binary) << "SQLite format 3" << std::string(5000, '\x5a');
  const std::string before = Bytes(File());
  RunningProgram program(MODIAN_PROGRAM, Environment());
  Started(program);
  ASSERT_TRUE(program.Click(60, 15));
  ASSERT_EQ(program.WaitForGeometry(kPanel), kPanel);
  // The problem's pale yellow box, under the field.
  EXPECT_TRUE(Shows(program, QRect(20, 400, 460, 120),
                    [](QRgb pixel) { return pixel == qRgb(0xff, 0xf3, 0xcd); }))
      << "the problem is not said";
  ASSERT_TRUE(program.Click(475, 15));
  ASSERT_EQ(program.WaitForGeometry(kCompact), kCompact);
  Practise(program);
  // Time for a save the program should not make, before it ends.
  std::this_thread::sleep_for(2s);
  ASSERT_TRUE(program.Key("Escape"));
  EXPECT_EQ(program.WaitForExit(20s), 0);
  EXPECT_EQ(Bytes(File()), before);
}

// Two programs on one book, each writing while the other has it open: both
// practices are kept, neither overwrites the other. The first moves aside
// for the second, which opens where the first opened.
TEST_F(StudyProgramTest, TwoProgramsKeepBothPractices) {
  RunningProgram first(MODIAN_PROGRAM, Environment());
  Started(first);
  // The first program's book open: its panel shows the empty book.
  ASSERT_TRUE(first.Click(60, 15));
  ASSERT_EQ(first.WaitForGeometry(kPanel), kPanel);
  ASSERT_TRUE(WaitFor([&] { return ReadApart(File().string(), "PRAGMA user_version") == "1"; }, 20s))
      << "the first program never opened the book";
  ASSERT_TRUE(first.MoveTo(1300, 80));
  ASSERT_EQ(first.WaitForGeometry({1300, 80, 500, 520}).x, 1300);

  RunningProgram second(MODIAN_PROGRAM, Environment());
  Started(second);
  Practise(second);
  ASSERT_TRUE(WaitFor([&] { return Practices() == "1"; }, 10s));

  // The second's book open all along while the first writes.
  ASSERT_TRUE(first.Click(475, 15));
  ASSERT_EQ(first.WaitForGeometry({1300, 80, 145, 210}).width, 145);
  Practise(first);
  ASSERT_TRUE(WaitFor([&] { return Practices() == "2"; }, 10s));
  ASSERT_TRUE(first.Key("Escape"));
  EXPECT_EQ(first.WaitForExit(20s), 0);
  ASSERT_TRUE(second.Key("Escape"));
  EXPECT_EQ(second.WaitForExit(20s), 0);
  EXPECT_EQ(Practices(), "2");
  EXPECT_EQ(ReadApart(File().string(), "SELECT count(*) FROM characters"), "1");
  EXPECT_EQ(ReadApart(File().string(), "PRAGMA integrity_check"), "ok");
}

}  // namespace
}  // namespace modian::test
