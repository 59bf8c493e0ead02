// The picture's address cut out of stroke-order pages, and the lookup's one
// request as the stroke-order site receives it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include "app/handlers.h"
#include "app/picture_locator.h"
#include "app/program_state.h"
#include "tests/support/default_request_head.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/recording_toolkit.h"
#include "text/bytes.h"
#include "text/gbk.h"

namespace modian {
namespace {

namespace site = modian::test;

// Reads a fixture page as raw bytes; a missing file is reported as a failure but still returns an
// empty string, so the case runs on.
std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(MODIAN_PICTURE_FIXTURES) + "/" + name,
                     std::ios::binary);
  EXPECT_TRUE(file) << name;
  return {std::istreambuf_iterator<char>(file), {}};
}

ByteBlock Bytes(const std::string& text) {
  return ByteBlock(text.begin(), text.end());
}

struct PageCase {
  const char* fixture;
  const char* character;  // UTF-8; the locator gets its GBK bytes
  AnsiText want;
};

class PictureAddressInPage : public ::testing::TestWithParam<PageCase> {};

// Each row gives the page's bytes and the character's GBK bytes, and compares the address cut out
// with the row's wanted one.
TEST_P(PictureAddressInPage, IsCutBetweenTheCharacterMarkers) {
  const PageCase& row = GetParam();
  EXPECT_EQ(PictureAddressIn(Bytes(Fixture(row.fixture)), Gbk(row.character)),
            row.want)
      << row.fixture;
}

// Where nothing is found the result is "http.gif", as the no_marker, zero_byte and 夏 rows show.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, PictureAddressInPage,
    ::testing::Values(
        // The picture's own name is percent-encoded UTF-8 and comes out GBK.
        PageCase{"worked_example.html", "春",
                 "http://stroke.example/gif/" + Gbk("春") + ".gif"},
        PageCase{"marker_twice.html", "春",
                 "http://stroke.example/gif/chun.gif"},
        PageCase{"http_twice.html", "春",
                 "http://stroke.example/gif/second.gif"},
        PageCase{"https_address.html", "春",
                 "https://stroke.example/gif/secure.gif"},
        PageCase{"no_marker.html", "春", "http.gif"},
        PageCase{"zero_byte.html", "春", "http.gif"},
        PageCase{"malformed.html", "春",
                 "http://stroke.example/gif/" + Gbk("春") + ".gif"},
        PageCase{"bare_markers.html", "", "http://stroke.example/gif/blank.gif"},
        // Stray "%" in the style sheet and the text, and bad UTF-8 before the
        // markers, do not stop the decoding.
        PageCase{"stray_percent.html", "春",
                 "https://img.example.org/bishun/" + Gbk("春") + ".gif"},
        // Another character's markers are not this one's.
        PageCase{"worked_example.html", "夏", "http.gif"}));

TEST(PictureAddressIn, EmptyPageLeavesTheBareMarkers) {
  EXPECT_EQ(PictureAddressIn({}, Gbk("春")), "http.gif");
}

// The stroke-order site on loopback; MODIAN_STROKE_ORDER_HOST points at it
// before the first lookup (the program reads its hosts once).
struct Site {
  // Guards reply: the server's handler reads it while tests replace it between lookups.
  std::mutex mutex;
  site::Reply reply;

  void Answer(site::Reply next) {
    std::lock_guard lock(mutex);
    reply = std::move(next);
  }
};

Site& TheSite() {
  static Site site;
  return site;
}

site::RawHttpServer& Server() {
  // The handler copies the current reply out under the lock, so each request gets whichever answer
  // the test set last.
  static site::RawHttpServer server([](const site::RawRequest&) {
    std::lock_guard lock(TheSite().mutex);
    return TheSite().reply;
  });
  return server;
}

class PictureLookup : public ::testing::Test {
 protected:
  // Runs before any test in the suite, so the variable is set before the first lookup reads it;
  // the 1 overwrites a value already in the environment.
  static void SetUpTestSuite() {
    const std::string host = "127.0.0.1:" + std::to_string(Server().Port());
    setenv("MODIAN_STROKE_ORDER_HOST", host.c_str(), 1);
  }

  void SetUp() override {
    // Every lookup starts from 春 in GBK in the edit field; tests that need another query overwrite
    // it.
    toolkit_.state[Control::编辑框1].text = Gbk("春");
  }

  // Clears StrokeQueryUrl and StrokeImageUrl after each test, so no test sees the previous one's
  // addresses.
  void TearDown() override { OnProgramExit(); }

  static site::Reply Page(std::string_view statusLine,
                             const std::string& body) {
    return {.steps = {{.bytes = site::HttpResponse(
                           statusLine, "Content-Type: text/html\r\n", body)}}};
  }

  test::RecordingToolkit toolkit_;
};

TEST_F(PictureLookup, AsksTheSiteOnceWithTheDefaultHeaders) {
  TheSite().Answer(Page("HTTP/1.1 200 OK", Fixture("worked_example.html")));
  // The server is shared across tests, so the count is taken relative to what came before.
  const std::size_t before = Server().Requests().size();

  LocateStrokePicture();

  const auto requests = Server().Requests();
  ASSERT_EQ(requests.size(), before + 1);
  const std::string host = "127.0.0.1:" + std::to_string(Server().Port());
  // The edit field holds GBK bytes, but the query sent is percent-encoded UTF-8.
  const std::string query = "http://" + host + "/mandarin.php?q=%E6%98%A5";
  EXPECT_EQ(requests.back().head,
            site::DefaultGetHead(host, "/mandarin.php?q=%E6%98%A5"));
  EXPECT_EQ(StrokeQueryUrl, query);
  EXPECT_EQ(StrokeImageUrl, "http://stroke.example/gif/" + Gbk("春") + ".gif");
}

TEST_F(PictureLookup, ErrorPageIsCutLikeAnyOther) {
  // A 404 body is still searched; the status line does not stop the cut.
  TheSite().Answer(Page("HTTP/1.1 404 Not Found", Fixture("http_twice.html")));
  LocateStrokePicture();
  EXPECT_EQ(StrokeImageUrl, "http://stroke.example/gif/second.gif");
}

TEST_F(PictureLookup, SiteThatHangsUpLeavesHttpGif) {
  // With no steps the site sends nothing back, yet the lookup still records its query address.
  TheSite().Answer({.steps = {}});
  LocateStrokePicture();
  EXPECT_EQ(StrokeImageUrl, "http.gif");
  EXPECT_TRUE(StrokeQueryUrl->ends_with("/mandarin.php?q=%E6%98%A5"));
}

TEST_F(PictureLookup, KeepsAPageOfUpTo16MegabytesAndNoMore) {
  // 16 << 20 is 16,777,216 bytes.
  constexpr std::size_t kLimit = 16 << 20;
  const std::string page = Fixture("worked_example.html");
  const AnsiText found = "http://stroke.example/gif/" + Gbk("春") + ".gif";
  const struct {
    const char* name;
    std::size_t size;
    bool announced;
    AnsiText want;
  } cases[] = {
      {"announced, at the limit", kLimit, true, found},
      {"announced, one byte over", kLimit + 1, true, "http.gif"},
      {"until close, at the limit", kLimit, false, found},
      {"until close, one byte over", kLimit + 1, false, "http.gif"},
  };
  for (const auto& c : cases) {
    // The fixture is padded with spaces to exactly c.size bytes; the address lies well inside the
    // limit, so the over-limit rows show the whole page is dropped, not cut short.
    const std::string body = page + std::string(c.size - page.size(), ' ');
    // The unannounced form sends only Connection: close, so its body ends when the connection
    // does.
    TheSite().Answer(
        c.announced
            ? Page("HTTP/1.1 200 OK", body)
            : site::Reply{.steps = {{.bytes = "HTTP/1.1 200 OK\r\n"
                                              "Connection: close\r\n\r\n" +
                                              body}}});
    LocateStrokePicture();
    EXPECT_EQ(StrokeImageUrl, c.want) << c.name;
  }
}

TEST_F(PictureLookup, EmptyEditFieldAsksWithAnEmptyQuery) {
  // An empty field gives q= with nothing after it, and the request still goes out.
  toolkit_.state[Control::编辑框1].text = "";
  TheSite().Answer(Page("HTTP/1.1 200 OK", Fixture("bare_markers.html")));
  LocateStrokePicture();
  EXPECT_TRUE(StrokeQueryUrl->ends_with("/mandarin.php?q="));
  EXPECT_EQ(StrokeImageUrl, "http://stroke.example/gif/blank.gif");
}

TEST_F(PictureLookup, OpensThePanelOnTheAddressFound) {
  TheSite().Answer(Page("HTTP/1.1 200 OK", Fixture("https_address.html")));
  // The click runs the lookup and puts the found address into 超文本浏览框2, with the window grown to
  // the 305 × 335 panel size.
  OnPictureClicked();
  EXPECT_EQ(toolkit_.state[Control::超文本浏览框2].address,
            "https://stroke.example/gif/secure.gif");
  EXPECT_EQ(toolkit_.state[Control::MainWindow].width, 305);
  EXPECT_EQ(toolkit_.state[Control::MainWindow].height, 335);
}

TEST_F(PictureLookup, GlobalsKeepTheirValuesUntilTheNextLookup) {
  TheSite().Answer(Page("HTTP/1.1 200 OK", Fixture("marker_twice.html")));
  LocateStrokePicture();
  TheSite().Answer({.steps = {}});
  // The new reply has not been asked for yet, so the earlier address is still there.
  EXPECT_EQ(StrokeImageUrl, "http://stroke.example/gif/chun.gif");
  LocateStrokePicture();
  EXPECT_EQ(StrokeImageUrl, "http.gif");
  // After OnProgramExit both globals are empty optionals, not empty strings.
  OnProgramExit();
  EXPECT_FALSE(StrokeQueryUrl.has_value());
  EXPECT_FALSE(StrokeImageUrl.has_value());
}

}  // namespace
}  // namespace modian
