// The player's URL mapping and the checks on what it fetches.
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include "app/qt/pages/page_files.h"
#include "app/qt/pages/swf_fetch.h"
#include "app/qt/pages/page_scheme.h"
#include "app/qt/pages/swf_player.h"

namespace modian {
namespace {

// One address, and whether PageUrlFor should route it into the player; an address that is not
// routed must come back as the same URL, with nothing for AddressPlayedBy to report.
struct PageCase {
  const char* address;
  bool playsInPlayer;
};

class PageUrlForTest : public testing::TestWithParam<PageCase> {};

// For a player address, the page must be one of the scheme's pages, and AddressPlayedBy must give
// the exact bytes back both from the QUrl and after reparsing its fully encoded text.
TEST_P(PageUrlForTest, MapsSwfAddressesToThePlayerAndBack) {
  const QByteArray address(GetParam().address);
  const QUrl page = PageUrlFor(address);
  if (!GetParam().playsInPlayer) {
    EXPECT_EQ(page, QUrl::fromEncoded(address));
    EXPECT_TRUE(AddressPlayedBy(page).isEmpty());
    return;
  }
  EXPECT_TRUE(IsPageUrl(page));
  // The address as written: QUrl would have made "%61" an "a".
  EXPECT_EQ(AddressPlayedBy(page), address) << page.toString().toStdString();
  // What the view loads must survive a round trip through its encoded form.
  EXPECT_EQ(AddressPlayedBy(QUrl(page.toString(QUrl::FullyEncoded))), address);
}

// Played: an escaped name, an empty name before ".swf", an escaped ASCII letter, lowercase
// escapes, an uppercase extension on a loopback port, a query with fragment, and escaped "&" and
// "=" in the path. Not played: ".swf" anywhere but the end of the path, file and ftp schemes,
// about:blank and an empty address.
INSTANTIATE_TEST_SUITE_P(
    Addresses, PageUrlForTest,
    testing::Values(
        PageCase{"https://files.example/Files/WordSwf/%E6%98%A5.swf", true},
        PageCase{"https://files.example/Files/WordSwf/.swf", true},
        PageCase{"https://files.example/Files/WordSwf/%61.swf", true},
        PageCase{"https://files.example/Files/WordSwf/%e6%98%a5.swf", true},
        PageCase{"http://127.0.0.1:8080/a.SWF", true},
        PageCase{"https://h.example/a.swf?x=1&y=a+b#frag", true},
        PageCase{"https://h.example/a%26b%3Dc.swf", true},
        PageCase{"https://h.example/swf/page.html", false},
        PageCase{"https://h.example/a.swf/", false},
        PageCase{"https://h.example/a.swfx", false},
        PageCase{"file:///tmp/a.swf", false},
        PageCase{"ftp://h.example/a.swf", false},
        PageCase{"about:blank", false},
        PageCase{"", false}));

// Pages of the scheme without a src, with a file address, or lookalikes on another host or scheme
// must all yield nothing.
TEST(AddressPlayedByTest, IgnoresOtherPagesOfTheScheme) {
  for (const char* url : {
           "modian://pages/ruffle/ruffle.js",
           "modian://pages/play.html",
           "modian://pages/play.html?src=file%3A%2F%2F%2Fetc%2Fa.swf",
           "modian://other/play.html?src=https%3A%2F%2Fh%2Fa.swf",
           "https://player/play.html?src=https%3A%2F%2Fh%2Fa.swf",
       }) {
    EXPECT_TRUE(AddressPlayedBy(QUrl(url)).isEmpty()) << url;
  }
}

// The player's file route fetches what the program gave the player, not
// whatever a page that reached the route some other way asks for.
TEST(AddressPlayedByTest, OnlyAnAddressTheProgramGave) {
  const QByteArray address = "https://h.example/never-given.swf";
  // The page and the file route get by hand the same src query PageUrlFor gives, so they differ
  // from a given address only in that the program never produced it.
  QUrl page = PlayerPageUrl();
  page.setQuery("src=" + QString::fromLatin1(address.toPercentEncoding()), QUrl::StrictMode);
  QUrl file = PageFileUrl(QString::fromLatin1(kSwfFilePath));
  file.setQuery(page.query(QUrl::FullyEncoded), QUrl::StrictMode);
  // Before PageUrlFor has seen the address, neither URL yields it.
  EXPECT_TRUE(AddressPlayedBy(page).isEmpty());
  EXPECT_TRUE(AddressPlayedBy(file).isEmpty());

  // Once PageUrlFor has produced exactly this page, both the page and the file route yield the
  // address.
  EXPECT_EQ(PageUrlFor(address), page);
  EXPECT_EQ(AddressPlayedBy(page), address);
  EXPECT_EQ(AddressPlayedBy(file), address);
}

// Any 127.x.x.x address, "localhost" in any case and ::1 with or without brackets count; a name
// that only begins or ends like one does not.
TEST(IsLoopbackHostTest, AcceptsOnlyThisMachine) {
  const struct {
    const char* host;
    bool loopback;
  } cases[] = {
      {"127.0.0.1", true},    {"127.8.9.10", true}, {"localhost", true},
      {"LocalHost", true},    {"::1", true},        {"[::1]", true},
      {"128.0.0.1", false},   {"10.0.0.1", false},  {"localhost.example", false},
      {"example.com", false}, {"", false},          {"127.0.0.1.example", false},
  };
  for (const auto& [host, loopback] : cases) {
    EXPECT_EQ(IsLoopbackHost(QString::fromLatin1(host)), loopback) << host;
  }
}

// The first three bytes decide: "FWS", "CWS" or "ZWS", case-sensitive; fewer than three bytes
// never match.
TEST(StartsLikeSwfTest, KnowsTheThreeSignatures) {
  const struct {
    QByteArray head;
    bool swf;
  } cases[] = {
      {"FWS\x0a", true}, {"CWS\x0a", true}, {"ZWS\x0d", true},
      {"FWS", true},     {"FW", false},     {"", false},
      {"<html>", false}, {"fws\x0a", false}, {"GWS\x0a", false},
  };
  for (const auto& [head, swf] : cases) {
    EXPECT_EQ(StartsLikeSwf(head), swf) << head.toStdString();
  }
}

// The extension alone decides, ".wasm" matched in either case; text types carry a utf-8 charset,
// and anything else, an empty path too, is octet-stream.
TEST(PageFileContentTypeTest, FollowsTheExtension) {
  const struct {
    const char* path;
    const char* type;
  } cases[] = {
      {"/play.html", "text/html;charset=utf-8"},
      {"/ruffle/ruffle.js", "text/javascript;charset=utf-8"},
      {"/play.css", "text/css;charset=utf-8"},
      {"/ruffle/826bb0938097485a2c9d.wasm", "application/wasm"},
      {"/ruffle/X.WASM", "application/wasm"},
      {"/ruffle/LICENSE_MIT", "application/octet-stream"},
      {"", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) {
    EXPECT_EQ(PageFileContentType(QString::fromLatin1(path)), QByteArray(type))
        << path;
  }
}

}  // namespace
}  // namespace modian
