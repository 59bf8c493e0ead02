// The picture lookup in the real program under X: a click on "图片" against a
// stroke-order site on loopback, seen from outside as a user would.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/default_request_head.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/run_tool.h"
#include "tests/support/running_program.h"
#include "tests/support/wait_for.h"

namespace modian {
namespace {

namespace site = modian::test;
using namespace std::chrono_literals;
using site::RunningProgram;
using site::RunTool;
using site::WaitFor;
using site::WindowGeometry;

// Each check asks xdotool or grabs the screen, so it is not asked too often.
constexpr auto kPatience = 40s;
constexpr auto kPoll = 100ms;

// An animated picture: a 4-pixel red frame round the character fading in.
const std::string& StrokeGif() {
  // Built once per test binary by the static's initialiser, so ImageMagick draws the frames only
  // the first time the test or the server asks for the picture.
  static const std::string gif = [] {
    const std::string dir = ::testing::TempDir() + "modian-gif";
    std::filesystem::create_directories(dir);
    // -delay 40 holds each frame for 40 hundredths of a second and -loop 0 repeats without end, so
    // one cycle of the four frames takes 1.6 s.
    std::vector<std::string> animation = {"convert", "-delay", "40", "-loop",
                                          "0"};
    for (int i = 1; i <= 4; ++i) {
      // The grey steps down by 55 per frame (165, 110, 55, then 0), so the character darkens to
      // black on the last frame.
      const std::string grey = std::to_string(220 - 55 * i);
      // Each frame is 112 × 112 with a 4-pixel border on every side, 120 × 120 in all; that border
      // is the red the test later looks for under the strip.
      const std::string frame = dir + "/f" + std::to_string(i) + ".png";
      // clang-format off
      RunTool({"convert", "-size", "112x112", "xc:#FFF8E0",
               "-font", "AR-PL-UKai-CN", "-pointsize", "96",
               "-fill", "rgb(" + grey + "," + grey + "," + grey + ")",
               "-gravity", "center", "-annotate", "+0+0", "春",
               "-bordercolor", "#C00000", "-border", "4", frame});
      // clang-format on
      animation.push_back(frame);
    }
    animation.push_back(dir + "/chun.gif");
    RunTool(animation);
    // Read back whole as bytes; if convert failed, the file is missing and the string comes out
    // empty, which the test checks.
    std::ifstream file(dir + "/chun.gif", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }();
  return gif;
}

// The page served for every request that is not for a GIF; its image address points back at this
// same server, so the program's second request lands here too.
std::string StrokePage(int port) {
  return "<html><head><meta charset=\"utf-8\"></head><body>"
         "<h2>春字的笔顺动画</h2><img src=\"http://127.0.0.1:" +
         std::to_string(port) +
         "/gif/%E6%98%A5.gif\" alt=\"春的笔顺\"></body></html>";
}

// The program with its stroke-order host at `strokeHost`.
std::vector<std::string> StrokeHostAt(const std::string& strokeHost) {
  return {"MODIAN_STROKE_ORDER_HOST=" + strokeHost};
}

std::pair<int, int> Size(const RunningProgram& program) {
  const WindowGeometry window = program.Geometry();
  return {window.width, window.height};
}

// Whether the window is shown at its compact size, and drawn, within the
// patience.
bool ShownCompact(const RunningProgram& program) {
  return WaitFor(
      [&] {
        // 145 × 210 is the compact size, and a black pixel at (5, 5) shows the window has been
        // painted, not just mapped.
        return Size(program) == std::pair(145, 210) &&
               program.Pixel(5, 5) == "#000000";
      },
      kPatience, kPoll);
}

// Where the push buttons' centres lie in the compact window.
constexpr int kPictureX = 6 + 20, kPictureY = 163 + 16;
// Each centre is the button's left or top edge plus half of its 40 × 32 size.
constexpr int kDictionaryX = 98 + 20, kDictionaryY = 163 + 16;

class PictureLookupInWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display";
  }
};

TEST_F(PictureLookupInWindow, ShowsThePictureFromTheSiteUnderTheStrip) {
  // The handler reads port only when a request arrives, and none can arrive before the program
  // starts, which happens after port is set.
  int port = 0;
  site::RawHttpServer server([&](const site::RawRequest& request) {
    if (request.head.starts_with("GET /gif/")) {
      return site::Reply{.steps = {{.bytes = site::HttpResponse(
                                        "HTTP/1.1 200 OK",
                                        "Content-Type: image/gif\r\n",
                                        StrokeGif())}}};
    }
    return site::Reply{.steps = {{.bytes = site::HttpResponse(
                                      "HTTP/1.1 200 OK",
                                      "Content-Type: text/html; "
                                      "charset=utf-8\r\n",
                                      StrokePage(port))}}};
  });
  port = server.Port();
  // Also builds the GIF before the program starts, so the first GIF request is not slowed by
  // drawing it.
  ASSERT_FALSE(StrokeGif().empty());
  const std::string host = "127.0.0.1:" + std::to_string(port);
  RunningProgram program(MODIAN_PROGRAM, StrokeHostAt(host));
  ASSERT_TRUE(ShownCompact(program));

  program.Click(kPictureX, kPictureY);

  // 305 × 335 is the size with the picture panel open.
  ASSERT_TRUE(WaitFor([&] { return Size(program) == std::pair(305, 335); },
                      kPatience, kPoll));
  // At least two requests: the stroke-order page first, then the GIF its img address names.
  ASSERT_TRUE(
      WaitFor([&] { return server.Requests().size() >= 2; }, kPatience, kPoll));
  const auto requests = server.Requests();
  EXPECT_EQ(requests[0].head,
            site::DefaultGetHead(host, "/mandarin.php?q=%E6%98%A5"));
  EXPECT_TRUE(requests[1].head.starts_with("GET /gif/%E6%98%A5.gif HTTP/1.1"))
      << requests[1].head;

  // The picture's red frame starts right under the strip at the left edge.
  EXPECT_TRUE(WaitFor([&] { return program.Pixel(1, 31) == "#C00000"; },
                      kPatience, kPoll))
      << program.Pixel(1, 31);
  // Three rows higher the strip is still black, so the frame starts under the strip and not above
  // it.
  EXPECT_EQ(program.Pixel(1, 28), "#000000");
  if (const char* dir = std::getenv("MODIAN_SCREENSHOT_DIR")) {
    std::this_thread::sleep_for(2s);  // the last frame of the animation
    program.Screenshot(std::string(dir) + "/picture-panel.png");
  }

  // Escape ends the program; a zero exit code shows it closed normally.
  program.Key("Escape");
  EXPECT_EQ(program.WaitForExit(15s), 0);
}

TEST_F(PictureLookupInWindow, OpensThePanelWhenTheSiteIsDown) {
  RunningProgram program(
      MODIAN_PROGRAM,
      StrokeHostAt("127.0.0.1:" + std::to_string(site::RefusingPort())));
  ASSERT_TRUE(ShownCompact(program));
  program.Click(kPictureX, kPictureY);
  EXPECT_TRUE(WaitFor([&] { return Size(program) == std::pair(305, 335); },
                      kPatience, kPoll));
  EXPECT_TRUE(program.Running());
  program.Key("Escape");
  EXPECT_EQ(program.WaitForExit(15s), 0);
}

TEST_F(PictureLookupInWindow, ClicksAndKeysWhileWaitingAreDropped) {
  site::RawHttpServer server([](const site::RawRequest&) {
    // The 2.5 s pause keeps the lookup waiting long enough for the click and key below to arrive
    // during it.
    return site::Reply{
        .steps = {{.pauseMsBefore = 2500,
                   .bytes = site::HttpResponse("HTTP/1.1 404 Not Found", "",
                                               "not here")}}};
  });
  RunningProgram program(
      MODIAN_PROGRAM,
      StrokeHostAt("127.0.0.1:" + std::to_string(server.Port())));
  ASSERT_TRUE(ShownCompact(program));

  program.Click(kPictureX, kPictureY);
  // Waiting for the request shows the lookup is under way before the dictionary click and Escape
  // are sent.
  ASSERT_TRUE(
      WaitFor([&] { return !server.Requests().empty(); }, kPatience, kPoll));
  program.Click(kDictionaryX, kDictionaryY);
  program.Key("Escape");

  ASSERT_TRUE(WaitFor([&] { return Size(program) == std::pair(305, 335); },
                      kPatience, kPoll));
  // Time for a click or key that got through to act.
  std::this_thread::sleep_for(1500ms);
  // Had the earlier Escape got through, the program would already have exited, as it does on the
  // Escape below; the unchanged size shows the dictionary click did nothing either.
  EXPECT_EQ(Size(program), std::pair(305, 335));
  EXPECT_TRUE(program.Running());
  program.Key("Escape");
  EXPECT_EQ(program.WaitForExit(15s), 0);
}

}  // namespace
}  // namespace modian
