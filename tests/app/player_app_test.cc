// The real program: a click on "动画" plays the character's animation from
// the dictionary file host, or draws its stroke order from the program's own
// data when the host has none.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include "tests/support/loopback_site.h"
#include "tests/support/player_view.h"
#include "tests/support/running_program.h"
#include "tests/support/swf_writer.h"
#include "tests/support/wait_for.h"

namespace modian::test {
namespace {

using namespace std::chrono_literals;

constexpr Rgb kBackground{0x10, 0xA0, 0x50};
constexpr Rgb kFill{0xC0, 0x20, 0xB0};
// The paper of the stroke order drawn instead.
const QColor kStrokesPaper(0xFF, 0xFD, 0xF6);

// 按钮2 "动画" lies at (52, 163), 40 × 32, in the compact window.
constexpr QPoint kAnimationButton(72, 179);
// In the 500 × 520 animation panel the view, 510 × 530 at (−5, −5), shows the
// middle of a square stage at the window's (250, 260); the stage reaches
// past the window's sides.
constexpr QPoint kStageMiddle(250, 260);
constexpr QPoint kStageLeft(20, 260);
// Inside the drawn stroke order's square, clear of its grid and strokes.
constexpr QPoint kStrokesPaperPoint(90, 120);

QColor ToColour(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

std::map<std::string, SiteFile> SiteWithSpring() {
  SwfMovie movie;
  movie.widthPixels = 240;
  movie.heightPixels = 240;
  movie.background = kBackground;
  movie.fill = kFill;
  movie.frames = 6;
  return {{"/Files/WordSwf/春.swf", {"application/x-shockwave-flash", WriteSwf(movie)}}};
}

// The window's picture as the screen shows it.
QImage Picture(const RunningProgram& program) {
  const std::string path = testing::TempDir() + "modian-player-window.png";
  return program.Screenshot(path) ? QImage(QString::fromStdString(path))
                                  : QImage();
}

// Waits until the window shows `want` at `point`; gives the last picture.
QImage WaitForColour(const RunningProgram& program, QPoint point, QColor want,
                     int tolerance = 12) {
  QImage picture;
  WaitFor(
      [&] {
        picture = Picture(program);
        return picture.rect().contains(point) &&
               NearColour(picture.pixelColor(point), want, tolerance);
      },
      60s);
  return picture;
}

std::string ColourAt(const QImage& picture, QPoint point) {
  if (!picture.rect().contains(point)) return "outside the picture";
  return picture.pixelColor(point).name().toStdString();
}

struct ProgramCase {
  const char* name;
  bool siteHasFile;
};

class AnimationPanelTest : public testing::TestWithParam<ProgramCase> {};

TEST_P(AnimationPanelTest, ClickOnAnimationShowsWhatTheHostHas) {
  LoopbackSite site(GetParam().siteHasFile ? SiteWithSpring()
                                           : std::map<std::string, SiteFile>{});
  ASSERT_TRUE(site.ok());
  RunningProgram program(MODIAN_PROGRAM_PATH,
                         {"MODIAN_DICTIONARY_FILE_HOST=" + site.host()});
  ASSERT_TRUE(program.WaitForWindow(60s));
  ASSERT_TRUE(program.Click(kAnimationButton.x(), kAnimationButton.y()));
  WindowGeometry window;
  ASSERT_TRUE(WaitFor(
      [&] {
        window = program.Geometry();
        return window.width == 500 && window.height == 520;
      },
      20s))
      << "running " << program.Running() << ", window "
      << testing::PrintToString(window);

  if (GetParam().siteHasFile) {
    const QImage picture = WaitForColour(program, kStageMiddle, ToColour(kFill));
    EXPECT_TRUE(NearColour(picture.pixelColor(kStageMiddle), ToColour(kFill), 12))
        << ColourAt(picture, kStageMiddle);
    EXPECT_TRUE(NearColour(picture.pixelColor(kStageLeft), ToColour(kBackground), 12))
        << ColourAt(picture, kStageLeft);
    if (const char* shot = std::getenv("MODIAN_PLAYER_SCREENSHOT")) picture.save(shot);
  } else {
    // Close enough to tell the paper from the white page around it.
    const QImage picture = WaitForColour(program, kStrokesPaperPoint, kStrokesPaper, 3);
    EXPECT_TRUE(NearColour(picture.pixelColor(kStrokesPaperPoint), kStrokesPaper, 3))
        << ColourAt(picture, kStrokesPaperPoint);
  }
  EXPECT_GE(site.requests().size(), 1u);
  EXPECT_TRUE(program.Running());
}

INSTANTIATE_TEST_SUITE_P(
    Sites, AnimationPanelTest,
    testing::Values(ProgramCase{"FilePlays", true}, ProgramCase{"FileMissingDrawsStrokes", false}),
    [](const testing::TestParamInfo<ProgramCase>& info) { return info.param.name; });

}  // namespace
}  // namespace modian::test
