// What an HTML view sends for the address it is given: the address as
// written, percent escapes untouched, to a loopback site.
#include <gtest/gtest.h>

#include <QWebEngineProfile>

#include "app/qt/html_view.h"
#include "tests/support/loopback_site.h"
#include "tests/support/wait_for.h"

namespace modian::test {
namespace {

// Each case's name becomes the test's suffix through the lambda at the instantiation. Its
// pathAndQuery is both what the site serves and the request target the test expects.
struct WireCase {
  const char* name;
  const char* pathAndQuery;
};

class HtmlViewWireTest : public testing::TestWithParam<WireCase> {};

TEST_P(HtmlViewWireTest, SiteReceivesTheAddressAsWritten) {
  // The site serves a small page at exactly this path and query over plain HTTP.
  LoopbackSite site({{GetParam().pathAndQuery,
                      {"text/html", "<html><body>ok</body></html>"}}},
                    SiteScheme::kHttp);
  QWebEngineProfile profile;
  {
    HtmlView view(profile, nullptr);
    view.resize(300, 200);
    view.show();
    const AnsiText address = site.url(GetParam().pathAndQuery);
    view.SetAddress(address);
    EXPECT_EQ(view.Address(), address);
    // The request can arrive late, so the test polls for up to 20 seconds. The assertion stops the
    // test before front() is read from an empty list.
    ASSERT_TRUE(WaitFor([&] { return !site.requests().empty(); },
                        std::chrono::seconds(20)));
    EXPECT_EQ(site.requests().front().target, GetParam().pathAndQuery);
  }
}

// The escapes must reach the site unchanged: bytes that are no UTF-8, an escaped letter that could
// be unescaped, lower-case hex that could be upper-cased, and escapes in the path.
const WireCase kWireCases[] = {
    {"GbkEscapes",
     "/ZdSearch.asp?Query=%B4%BA&Submit=%D7%D6%B5%E4%B2%E9%D1%AF&Search=SWord"},
    {"EscapedLetter",
     "/ZdSearch.asp?Query=%61&Submit=%D7%D6%B5%E4%B2%E9%D1%AF&Search=SWord"},
    {"LowerCaseHex", "/mandarin.php?q=%e6%98%a5"},
    {"Utf8Path", "/Files/WordSwf/%E6%98%A5.gif"},
};

INSTANTIATE_TEST_SUITE_P(Addresses, HtmlViewWireTest,
                         testing::ValuesIn(kWireCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace modian::test
