// Where an enlarged window goes to stay whole on the screen.
#include <gtest/gtest.h>

#include "app/qt/screen_fit.h"

namespace modian::test {
namespace {

// KeptOnScreen moves the top-left up and left only by the overhang, and never past the area's top
// or left edge. A window already above or left of the area keeps its place. For example, at 1200,
// 700 with size 305 by 335, the new x is 1366 - 305 = 1061 and the new y is 768 - 335 = 433.
TEST(KeptOnScreenTest, MovesUpAndLeftJustEnough) {
  const QRect screen(0, 0, 1366, 768);
  struct Case {
    const char* name;
    QRect window;
    QRect available;
    QPoint want;
  };
  // clang-format off
  const Case cases[] = {
      {"inside", {611, 419, 500, 520}, {0, 0, 1920, 1080}, {611, 419}},
      {"touching the corner", {866, 248, 500, 520}, screen, {866, 248}},
      {"past the bottom", {334, 263, 500, 520}, screen, {334, 248}},
      {"past the right", {1000, 100, 610, 420}, screen, {756, 100}},
      {"past both", {1200, 700, 305, 335}, screen, {1061, 433}},
      {"taller than the area", {334, 263, 500, 900}, screen, {334, 0}},
      {"above the area stays", {334, -50, 500, 900}, screen, {334, -50}},
      {"left of the area stays", {-40, 100, 145, 210}, screen, {-40, 100}},
      {"below a top panel", {334, 263, 500, 520}, {0, 27, 1366, 741}, {334, 248}},
      {"on a second screen", {2000, 900, 500, 520}, {1920, 0, 1366, 768}, {2000, 248}},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(KeptOnScreen(c.window, c.available), c.want) << c.name;
  }
}

}  // namespace
}  // namespace modian::test
