// The real program on the X display that scripts/with-xvfb provides
// (1920 x 1080): where it appears, what clicks on its buttons do, and how
// it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace modian::test {
namespace {

using namespace std::chrono_literals;

std::string Shell(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    pclose(pipe);
  }
  return output;
}

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Geometry&) const = default;
};

void PrintTo(const Geometry& g, std::ostream* out) {
  *out << g.width << " x " << g.height << " at (" << g.x << ", " << g.y << ")";
}

// The program under test, in a process group of its own so that whatever it
// leaves running (the web engine's helpers) can be found.
class Program {
 public:
  // `environment` ("NAME=value" entries) is added to the program's own.
  explicit Program(const std::vector<std::string>& environment = {}) {
    char errorPath[] = "/tmp/modian-program-stderr-XXXXXX";
    const int errors = mkstemp(errorPath);
    if (errors < 0) return;
    errorPath_ = errorPath;
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      setpgid(0, 0);
      dup2(out[1], STDOUT_FILENO);
      dup2(errors, STDERR_FILENO);
      close(out[0]);
      close(out[1]);
      close(errors);
      setenv("MODIAN_REPORT_FIRST_SHOW", "1", 1);
      setenv("MODIAN_REPORT_EXIT_HOOKS", "1", 1);
      for (const char* host : {"MODIAN_DICTIONARY_SEARCH_HOST",
                               "MODIAN_DICTIONARY_FILE_HOST",
                               "MODIAN_STROKE_ORDER_HOST"}) {
        setenv(host, "127.0.0.1:9", 1);
      }
      for (const std::string& entry : environment) {
        const std::size_t equals = entry.find('=');
        setenv(entry.substr(0, equals).c_str(),
               entry.substr(equals + 1).c_str(), 1);
      }
      execl(MODIAN_PROGRAM, MODIAN_PROGRAM, static_cast<char*>(nullptr));
      _exit(127);
    }
    setpgid(pid_, pid_);
    close(out[1]);
    close(errors);
    output_ = out[0];
  }

  ~Program() {
    if (!exitCode_) {
      kill(-pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    kill(-pid_, SIGKILL);
    if (output_ >= 0) close(output_);
    if (!errorPath_.empty()) unlink(errorPath_.c_str());
  }

  // What the program has written to its standard error so far.
  std::string ErrorOutput() const {
    std::string errors;
    if (FILE* file = std::fopen(errorPath_.c_str(), "r")) {
      char buffer[4096];
      std::size_t read = 0;
      while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        errors.append(buffer, read);
      }
      std::fclose(file);
    }
    return errors;
  }

  void Signal(int signal) { kill(pid_, signal); }

  // The next line the program writes, within `limit`.
  std::string NextLine(std::chrono::milliseconds limit) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      pollfd ready{output_, POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      char c;
      if (read(output_, &c, 1) != 1) break;
      if (c == '\n') return line;
      line += c;
    }
    return line;
  }

  std::string WindowId() {
    return Shell("xdotool search --onlyvisible --pid " + std::to_string(pid_) +
               " 2>/dev/null | head -n1 | tr -d '\\n'");
  }

  // The window's id once X reports it viewable, which may come after the
  // first paint; empty if it does not within `limit`.
  std::string WaitForWindowId(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    std::string window;
    while ((window = WindowId()).empty() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(50ms);
    }
    return window;
  }

  // The exit code, once the program has ended within `limit`.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status)
                                      : 128 + WTERMSIG(status);
        return exitCode_;
      }
      std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
  }

  // Whether any process of the program's group is still running after
  // `limit`.
  bool GroupOutlives(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (kill(-pid_, 0) != 0) return false;
      std::this_thread::sleep_for(50ms);
    }
    return true;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string errorPath_;
  std::optional<int> exitCode_;
};

Geometry GeometryOf(const std::string& window) {
  Geometry g;
  const std::string shell =
      Shell("xdotool getwindowgeometry --shell " + window + " 2>/dev/null");
  std::sscanf(shell.c_str(), "WINDOW=%*d\nX=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d",
              &g.x, &g.y, &g.width, &g.height);
  return g;
}

// The window's geometry once it has become `want`, or what it is after the
// wait has run out.
Geometry WaitForGeometry(const std::string& window, const Geometry& want) {
  Geometry now;
  for (int i = 0; i < 200; ++i) {
    now = GeometryOf(window);
    if (now == want) break;
    std::this_thread::sleep_for(50ms);
  }
  return now;
}

void ClickAt(const std::string& window, int x, int y) {
  Shell("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
      std::to_string(y) + " click 1");
}

class ProgramWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    ASSERT_EQ(program_.NextLine(60s),
              "modian-first-show x=611 y=419 width=145 height=210");
    window_ = program_.WaitForWindowId(10s);
    ASSERT_FALSE(window_.empty());
  }

  Program program_;
  std::string window_;
};

const Geometry kCompact = {611, 419, 145, 210};

TEST_F(ProgramWindowTest, AppearsCompactAtCreationCorner) {
  EXPECT_EQ(GeometryOf(window_), kCompact);
}

TEST_F(ProgramWindowTest, ButtonsOpenPanelsAndCloseReturnsToCompact) {
  struct Case {
    const char* button;
    int buttonX;        // centre of the push button, in the window
    Geometry open;
    int closeX;         // inside the visible part of "关闭"
  };
  const Case cases[] = {
      {"字典", 118, {611, 419, 610, 420}, 590},
      {"动画", 72, {611, 419, 500, 520}, 475},
      {"图片", 26, {611, 419, 305, 335}, 280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ClickAt(window_, c.buttonX, 179);
    EXPECT_EQ(WaitForGeometry(window_, c.open), c.open);
    ClickAt(window_, c.closeX, 15);
    EXPECT_EQ(WaitForGeometry(window_, kCompact), kCompact);
  }
}

TEST_F(ProgramWindowTest, CarriesItsIconForTheTaskbar) {
  // xprop draws each picture of the property under its size.
  const std::string icon = Shell("xprop -id " + window_ +
                                 " _NET_WM_ICON 2>/dev/null | grep -a 'Icon ('");
  EXPECT_NE(icon.find("Icon (32 x 32)"), std::string::npos) << icon;
  EXPECT_NE(icon.find("Icon (128 x 128)"), std::string::npos) << icon;
}

// The screen's width and height, as the display reports them.
Geometry Screen() {
  Geometry screen;
  std::sscanf(Shell("xdotool getdisplaygeometry").c_str(), "%d %d",
              &screen.width, &screen.height);
  return screen;
}

// On a screen too small for a panel where the window opened (1366 x 768: its
// bottom 15 pixels), the window moves up or left just enough; elsewhere it
// keeps its place.
TEST(ProgramScreenTest, EnlargedWindowStaysWholeOnTheScreen) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
  const Geometry screen = Screen();
  Program program;
  Geometry place;
  ASSERT_EQ(std::sscanf(program.NextLine(60s).c_str(),
                        "modian-first-show x=%d y=%d", &place.x, &place.y),
            2);
  EXPECT_EQ(place.x, (screen.width - 697) / 2);
  EXPECT_EQ(place.y, (screen.height - 242) / 2);
  const std::string window = program.WaitForWindowId(10s);
  ASSERT_FALSE(window.empty());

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
    const Geometry open = {std::min(place.x, screen.width - c.width),
                           std::min(place.y, screen.height - c.height),
                           c.width, c.height};
    ClickAt(window, c.buttonX, 179);
    EXPECT_EQ(WaitForGeometry(window, open), open);
    // Closed again, it keeps the place it moved to.
    const Geometry compact = {open.x, open.y, 145, 210};
    ClickAt(window, c.closeX, 15);
    EXPECT_EQ(WaitForGeometry(window, compact), compact);
    place = compact;
  }
}

// A host on 127.0.0.1 that takes connections and never says a word.
class SilentHost {
 public:
  SilentHost() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  ~SilentHost() {
    for (const int connection : connections_) close(connection);
    close(listener_);
  }

  int port() const { return port_; }

  // Whether a connection came within `limit`; it is kept open, unanswered.
  bool Connected(std::chrono::milliseconds limit) {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(limit.count())) != 1) return false;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return false;
    connections_.push_back(connection);
    return true;
  }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::vector<int> connections_;
};

TEST(ProgramDownloadTest, EndsAtOnceWithAnAnimationDownloadInFlight) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
  SilentHost fileHost;
  ASSERT_NE(fileHost.port(), 0);
  Program program({"MODIAN_DICTIONARY_FILE_HOST=127.0.0.1:" +
                   std::to_string(fileHost.port())});
  ASSERT_EQ(program.NextLine(60s).rfind("modian-first-show", 0), 0u);
  const std::string window = program.WaitForWindowId(10s);
  ASSERT_FALSE(window.empty());
  ClickAt(window, 72, 179);
  ASSERT_TRUE(fileHost.Connected(30s)) << "the animation was never asked for";

  Shell("xdotool windowfocus --sync " + window + " key Escape");
  EXPECT_EQ(program.WaitForExit(10s), 0);
  EXPECT_EQ(program.NextLine(5s), "modian-exit-hook");
  EXPECT_FALSE(program.GroupOutlives(10s));
}

// The web engine's start-up report and Chromium's log lines
// ("[pid:tid:time:ERROR:file.cc(12)] ...").
const char* const kEngineChatter[] = {"qt.webenginecontext", "Init Parameters",
                                      ":ERROR:", ":WARNING:", ":INFO:"};

TEST_F(ProgramWindowTest, StartsAndEndsWithoutEngineChatter) {
  // An animation from a host that refuses it: the views have worked.
  ClickAt(window_, 72, 179);
  ASSERT_EQ(WaitForGeometry(window_, {611, 419, 500, 520}),
            (Geometry{611, 419, 500, 520}));
  std::this_thread::sleep_for(3s);
  Shell("xdotool windowfocus --sync " + window_ + " key Escape");
  ASSERT_EQ(program_.WaitForExit(30s), 0);
  const std::string errors = program_.ErrorOutput();
  for (const char* chatter : kEngineChatter) {
    EXPECT_EQ(errors.find(chatter), std::string::npos) << chatter << " in:\n" << errors;
  }
}

TEST(ProgramLogTest, LoggingRulesOfTheUsersOwnWin) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
  Program program({"QT_LOGGING_RULES=qt.webenginecontext.info=true"});
  ASSERT_NE(program.NextLine(60s), "");
  program.Signal(SIGKILL);
  EXPECT_NE(program.ErrorOutput().find("qt.webenginecontext"), std::string::npos);
}

TEST_F(ProgramWindowTest, EscapeEndsWithZeroAndLeavesNothingRunning) {
  Shell("xdotool windowfocus --sync " + window_ + " key Escape");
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
  ClickAt(window_, 72, 179);
  ASSERT_EQ(WaitForGeometry(window_, {611, 419, 500, 520}),
            (Geometry{611, 419, 500, 520}));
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
  ClickAt(window_, 72, 179);
  WaitForGeometry(window_, {611, 419, 500, 520});
  ClickAt(window_, 475, 15);
  ASSERT_EQ(WaitForGeometry(window_, kCompact), kCompact);
  Shell("xdotool mousemove --window " + window_ + " 132 15 mousedown 1");
  const std::optional<int> exitCode = program_.WaitForExit(30s);
  Shell("xdotool mouseup 1");
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(program_.NextLine(5s), "modian-exit-hook");
  EXPECT_FALSE(program_.GroupOutlives(10s));
}

}  // namespace
}  // namespace modian::test
