// The real program on the X display that scripts/with-xvfb provides
// (1920 x 1080): where it appears, what clicks on its buttons do, what it
// prints, and how it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "tests/support/raw_http_server.h"
#include "tests/support/run_tool.h"
#include "tests/support/running_program.h"

namespace modian::test {
namespace {

using namespace std::chrono_literals;

// The environment in which the program reports its first showing and its
// exit hook on its standard output, with `more` entries.
std::vector<std::string> Reporting(std::vector<std::string> more = {}) {
  more.insert(more.begin(),
              {"MODIAN_REPORT_FIRST_SHOW=1", "MODIAN_REPORT_EXIT_HOOKS=1"});
  return more;
}

class ProgramWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    ASSERT_EQ(program_.NextLine(60s),
              "modian-first-show x=611 y=419 width=145 height=210");
    ASSERT_TRUE(program_.WaitForWindow(10s));
  }

  RunningProgram program_{MODIAN_PROGRAM, Reporting()};
};

const WindowGeometry kCompact = {611, 419, 145, 210};
const WindowGeometry kAnimationPanel = {611, 419, 500, 520};

struct Panel {
  const char* opener;
  int openerX, openerY;  // centre of the push button or label, in the window
  WindowGeometry open;
  int closeX;            // inside the visible part of "关闭"
};
const Panel kPanels[] = {
    {"字典", 118, 179, {611, 419, 610, 420}, 590},
    {"动画", 72, 179, kAnimationPanel, 475},
    {"图片", 26, 179, {611, 419, 305, 335}, 280},
    {"查字", 97, 15, {611, 419, 500, 520}, 475},
    {"生字", 60, 15, {611, 419, 500, 520}, 475},
};

TEST_F(ProgramWindowTest, AppearsCompactAtCreationCorner) {
  EXPECT_EQ(program_.Geometry(), kCompact);
}

TEST_F(ProgramWindowTest, ButtonsOpenPanelsAndCloseReturnsToCompact) {
  for (const Panel& panel : kPanels) {
    SCOPED_TRACE(panel.opener);
    program_.Click(panel.openerX, panel.openerY);
    EXPECT_EQ(program_.WaitForGeometry(panel.open), panel.open);
    program_.Click(panel.closeX, 15);
    EXPECT_EQ(program_.WaitForGeometry(kCompact), kCompact);
  }
}

// A window remade for its first web view would flicker and lose whatever
// the window system knew of it.
TEST_F(ProgramWindowTest, KeepsItsWindowWhenItsFirstWebViewAppears) {
  const std::string first = program_.Window();
  ASSERT_NE(first, "");
  program_.Click(118, 179);
  ASSERT_EQ(program_.WaitForGeometry({611, 419, 610, 420}),
            (WindowGeometry{611, 419, 610, 420}));
  EXPECT_EQ(program_.Window(), first);
}

TEST_F(ProgramWindowTest, CarriesItsIconForTheTaskbar) {
  // xprop draws each picture of the property under its size.
  std::istringstream property(
      RunTool({"xprop", "-id", program_.Window(), "_NET_WM_ICON"})
          .value_or(""));
  std::string icon;
  for (std::string line; std::getline(property, line);) {
    if (line.find("Icon (") != std::string::npos) icon += line + "\n";
  }
  EXPECT_NE(icon.find("Icon (32 x 32)"), std::string::npos) << icon;
  EXPECT_NE(icon.find("Icon (128 x 128)"), std::string::npos) << icon;
}

// The screen's width and height, as the display reports them.
WindowGeometry Screen() {
  WindowGeometry screen;
  std::sscanf(RunTool({"xdotool", "getdisplaygeometry"}).value_or("").c_str(),
              "%d %d", &screen.width, &screen.height);
  return screen;
}

// On a screen too small for a panel where the window opened (1366 x 768: its
// bottom 15 pixels), the window moves up or left just enough; elsewhere it
// keeps its place.
TEST(ProgramScreenTest, EnlargedWindowStaysWholeOnTheScreen) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
  const WindowGeometry screen = Screen();
  RunningProgram program(MODIAN_PROGRAM, Reporting());
  WindowGeometry place;
  ASSERT_EQ(std::sscanf(program.NextLine(60s).c_str(),
                        "modian-first-show x=%d y=%d", &place.x, &place.y),
            2);
  EXPECT_EQ(place.x, (screen.width - 697) / 2);
  EXPECT_EQ(place.y, (screen.height - 242) / 2);
  ASSERT_TRUE(program.WaitForWindow(10s));

  struct Case {
    const char* button;
    int buttonX;
    int width, height;
    int closeX;
  };
  const Case cases[] = {
      {"字典", 118, 610, 420, 590},
      {"动画", 72, 500, 520, 475},
      {"图片", 26, 305, 335, 280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const WindowGeometry open = {std::min(place.x, screen.width - c.width),
                                 std::min(place.y, screen.height - c.height),
                                 c.width, c.height};
    program.Click(c.buttonX, 179);
    EXPECT_EQ(program.WaitForGeometry(open), open);
    // Closed again, it keeps the place it moved to.
    const WindowGeometry compact = {open.x, open.y, 145, 210};
    program.Click(c.closeX, 15);
    EXPECT_EQ(program.WaitForGeometry(compact), compact);
    place = compact;
  }
}

TEST(ProgramDownloadTest, EndsAtOnceWithAnAnimationDownloadInFlight) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
  SilentHost fileHost;
  ASSERT_NE(fileHost.port(), 0);
  RunningProgram program(MODIAN_PROGRAM,
                         Reporting({"MODIAN_DICTIONARY_FILE_HOST=127.0.0.1:" +
                                    std::to_string(fileHost.port())}));
  ASSERT_EQ(program.NextLine(60s).rfind("modian-first-show", 0), 0u);
  ASSERT_TRUE(program.WaitForWindow(10s));
  program.Click(72, 179);
  ASSERT_TRUE(fileHost.Connected(30s)) << "the animation was never asked for";

  program.Key("Escape");
  EXPECT_EQ(program.WaitForExit(10s), 0);
  EXPECT_EQ(program.NextLine(5s), "modian-exit-hook");
  EXPECT_FALSE(program.GroupOutlives(10s));
}

// `output` without the lines that come of where the test runs rather than of
// the program: as root, Qt finds no runtime folder and the web engine runs
// without its sandbox.
std::string WithoutEnvironmentsLines(const std::string& output) {
  std::istringstream lines(output);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("QStandardPaths: XDG_RUNTIME_DIR not set")) continue;
    if (geteuid() == 0 && line == "Sandboxing disabled by user.") continue;
    kept += line + "\n";
  }
  return kept;
}

// Started from a terminal, a normal start, a lookup of each kind (the sites
// refused, so each panel shows the program's own data) and Esc print nothing.
TEST(ProgramQuietTest, LookupOfEachKindAndEscapePrintNothing) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
  RunningProgram program(MODIAN_PROGRAM);
  ASSERT_TRUE(program.WaitForWindow(60s));
  ASSERT_EQ(program.WaitForGeometry(kCompact), kCompact);
  for (const Panel& panel : kPanels) {
    SCOPED_TRACE(panel.opener);
    program.Click(panel.openerX, panel.openerY);
    ASSERT_EQ(program.WaitForGeometry(panel.open), panel.open);
    // Time for the panel's pages to load, draw and play, and for the engine
    // to say whatever it would about them.
    std::this_thread::sleep_for(2s);
    program.Click(panel.closeX, 15);
    ASSERT_EQ(program.WaitForGeometry(kCompact), kCompact);
  }
  program.Key("Escape");
  ASSERT_EQ(program.WaitForExit(30s), 0);
  EXPECT_EQ(program.Output(), "");
  EXPECT_EQ(WithoutEnvironmentsLines(program.ErrorOutput()), "");
}

// What is dropped is only what the program brings on itself: a warning of
// Qt's own, from the same start-up, still shows.
TEST(ProgramQuietTest, RealWarningStillShows) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
  RunningProgram program(MODIAN_PROGRAM,
                         {"QT_SCALE_FACTOR_ROUNDING_POLICY=Bogus"});
  ASSERT_TRUE(program.WaitForWindow(60s));
  program.Key("Escape");
  ASSERT_EQ(program.WaitForExit(30s), 0);
  EXPECT_EQ(WithoutEnvironmentsLines(program.ErrorOutput()),
            "Unknown scale factor rounding policy: Bogus. Supported values "
            "are: Round, Ceil, Floor, RoundPreferFloor, PassThrough.\n");
}

TEST(ProgramLogTest, LoggingRulesOfTheUsersOwnWin) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
  RunningProgram program(
      MODIAN_PROGRAM,
      Reporting({"QT_LOGGING_RULES=qt.webenginecontext.info=true"}));
  ASSERT_NE(program.NextLine(60s), "");
  program.Signal(SIGKILL);
  EXPECT_NE(program.ErrorOutput().find("qt.webenginecontext"), std::string::npos);
}

// Esc ends the program as everywhere, also once the child has written on the
// 查字 pad and the page holds the keyboard.
TEST_F(ProgramWindowTest, EscapeOnTheFinderPadEndsWithZero) {
  program_.Click(97, 15);
  ASSERT_EQ(program_.WaitForGeometry(kPanels[3].open), kPanels[3].open);
  std::this_thread::sleep_for(2s);
  program_.Click(170, 240);
  program_.Key("Escape");
  EXPECT_EQ(program_.WaitForExit(30s), 0);
  EXPECT_EQ(program_.NextLine(5s), "modian-exit-hook");
  EXPECT_FALSE(program_.GroupOutlives(10s));
}

TEST_F(ProgramWindowTest, EscapeEndsWithZeroAndLeavesNothingRunning) {
  program_.Key("Escape");
  EXPECT_EQ(program_.WaitForExit(30s), 0);
  EXPECT_EQ(program_.NextLine(5s), "modian-exit-hook");
  EXPECT_EQ(program_.NextLine(1s), "") << "the exit hook ran twice";
  EXPECT_FALSE(program_.GroupOutlives(10s));
}

// A log-out (SIGHUP), Ctrl+C in a terminal (SIGINT) and kill (SIGTERM) close
// the window as the window system's close command does.
class TerminationSignalTest : public ProgramWindowTest,
                              public testing::WithParamInterface<int> {};

TEST_P(TerminationSignalTest, EndsLikeClosingTheWindow) {
  // With the web engine at work: a panel open.
  program_.Click(72, 179);
  ASSERT_EQ(program_.WaitForGeometry(kAnimationPanel), kAnimationPanel);
  program_.Signal(GetParam());
  EXPECT_EQ(program_.WaitForExit(30s), 0);
  EXPECT_EQ(program_.NextLine(5s), "modian-exit-hook");
  EXPECT_EQ(program_.NextLine(1s), "") << "the exit hook ran twice";
  EXPECT_FALSE(program_.GroupOutlives(10s));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalTest,
                         testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

TEST_F(ProgramWindowTest, PressOnExitMarkEndsAtOnceWithZero) {
  // With a page loaded in a view: the panel opened and closed again.
  program_.Click(72, 179);
  program_.WaitForGeometry(kAnimationPanel);
  program_.Click(475, 15);
  ASSERT_EQ(program_.WaitForGeometry(kCompact), kCompact);
  program_.Press(132, 15);
  const std::optional<int> exitCode = program_.WaitForExit(30s);
  program_.Release();
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(program_.NextLine(5s), "modian-exit-hook");
  EXPECT_FALSE(program_.GroupOutlives(10s));
}

}  // namespace
}  // namespace modian::test
