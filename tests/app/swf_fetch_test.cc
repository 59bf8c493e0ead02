// The player's own download of a ".swf" file: what reaches the file host and
// which answers give a file.
#include <QByteArray>
#include <QWebEngineProfile>

#include <gtest/gtest.h>

#include <string>

#include "app/qt/html_view.h"
#include "app/qt/pages/swf_fetch.h"
#include "tests/support/loopback_site.h"
#include "tests/support/player_view.h"
#include "tests/support/swf_writer.h"
#include "tests/support/wait_for.h"
#include "web/request_object.h"

namespace modian::test {
namespace {

using namespace std::chrono_literals;

QByteArray Address(const LoopbackSite& site, const std::string& path) {
  return QByteArray::fromStdString(site.url(path));
}

TEST(FetchSwfTest, SendsTheAddressAsWrittenAndKeepsOnlyASwfFile) {
  const std::string swf = WriteSwf(SwfMovie{});
  LoopbackSite site({
      {"/Files/WordSwf/a.swf", {"application/x-shockwave-flash", swf}},
      {"/page.swf", {"text/html", "<html>not a movie</html>"}},
  });
  ASSERT_TRUE(site.ok());
  struct Case {
    const char* name;
    std::string path;        // as the handler wrote it
    std::string wantTarget;  // as the site received it
    bool file;
  };
  const Case cases[] = {
      // The site decodes the path as sites do, and has the file.
      {"escaped letter", "/Files/WordSwf/%61.swf", "/Files/WordSwf/%61.swf",
       true},
      {"plain letter", "/Files/WordSwf/a.swf", "/Files/WordSwf/a.swf", true},
      {"lower-case escapes", "/Files/WordSwf/%e6%98%a5.swf",
       "/Files/WordSwf/%e6%98%a5.swf", false},
      {"not found", "/Files/WordSwf/%E6%98%A5.swf",
       "/Files/WordSwf/%E6%98%A5.swf", false},
      {"not a movie", "/page.swf", "/page.swf", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = site.requests().size();
    const auto request = CreateRequestObject(kMaxSwfBytes);
    ASSERT_NE(request, nullptr);
    const std::optional<QByteArray> got =
        FetchSwf(*request, Address(site, c.path), "modian-test");
    ASSERT_EQ(site.requests().size(), before + 1);
    EXPECT_EQ(site.requests().back().target, c.wantTarget);
    EXPECT_EQ(got.has_value(), c.file);
    if (got) {
      EXPECT_EQ(got->toStdString(), swf);
    }
  }
}

TEST(FetchSwfTest, RefusedHostOrFileOverTheLimitGivesNothing) {
  const std::string swf = WriteSwf(SwfMovie{});
  LoopbackSite site({{"/a.swf", {"application/x-shockwave-flash", swf}}});
  ASSERT_TRUE(site.ok());
  const auto small = CreateRequestObject(swf.size() - 1);
  EXPECT_FALSE(FetchSwf(*small, Address(site, "/a.swf"), ""));
  const auto request = CreateRequestObject(kMaxSwfBytes);
  EXPECT_FALSE(FetchSwf(*request, "https://127.0.0.1:9/a.swf", ""));
}

// The whole road: the handler's address, written to the animation view, to
// the file host.
TEST(SwfWireTest, FileHostReceivesTheAnimationAddressAsWritten) {
  LoopbackSite site({});
  ASSERT_TRUE(site.ok());
  HtmlView view(*QWebEngineProfile::defaultProfile(), nullptr);
  view.resize(500, 520);
  view.show();
  view.SetAddress(site.url("/Files/WordSwf/%61.swf"), QStringLiteral("a"));
  ASSERT_TRUE(WaitFor([&] { return !site.requests().empty(); }, 60s));
  EXPECT_EQ(site.requests().front().target, "/Files/WordSwf/%61.swf");
}

}  // namespace
}  // namespace modian::test
