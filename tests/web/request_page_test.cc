// RequestPage against the recording request object: which platform calls a
// call makes, in which order, with which arguments, and what it hands back.
#include "web/request_page.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "tests/support/recording_request_object.h"
#include "text/gbk.h"

namespace modian {
namespace {

using test::CallLog;
using test::FakeResponse;
using test::RecordingFactory;
using test::RecordingRequestObject;

constexpr char kUrl[] = "http://example.test/page?q=1";
const std::string kUserAgent =
    "Header(User-Agent|Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1))";
const std::string kReferer = std::string("Header(Referer|") + kUrl + ")";

struct Outcome {
  std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
  ByteBlock body;
};

Outcome RunWithFake(const RequestPageOptions& options, FakeResponse response = {},
                std::string_view url = kUrl) {
  Outcome run;
  run.body = RequestPage(url, options, RecordingFactory(run.log, response));
  return run;
}

CallLog Reads() {
  return {"ResponseBody", "GetAllResponseHeaders", "Status", "StatusText",
          "Release"};
}

CallLog Concat(CallLog a, const CallLog& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(RequestPage, DefaultsOnlyMakeAGetWithTheFourDefaultHeaders) {
  const Outcome run = RunWithFake({});
  EXPECT_EQ(*run.log,
            Concat({"Create", "SetTimeouts(15000|15000|15000|15000)",
                    std::string("Open(GET|") + kUrl + "|false)",
                    "SetOption(4|0x3300)", "Header(Accept|*/*)", kReferer,
                    "Header(Accept-Language|zh-cn)", kUserAgent, "SendText()"},
                   Reads()));
}

TEST(RequestPage, MethodTableAndThePostOnlyContentType) {
  const std::pair<int, std::string> cases[] = {
      {0, "GET"},     {1, "POST"},   {2, "HEAD"},  {3, "PUT"},
      {4, "OPTIONS"}, {5, "DELETE"}, {6, "TRACE"}, {7, "CONNECT"},
      {8, "GET"},     {-1, "GET"},   {INT_MIN, "GET"},
  };
  for (const auto& [method, name] : cases) {
    const Outcome run = RunWithFake({.method = method, .timeoutSeconds = -1});
    CallLog want = {"Create", "Open(" + name + "|" + kUrl + "|false)",
                    "SetOption(4|0x3300)", "Header(Accept|*/*)", kReferer,
                    "Header(Accept-Language|zh-cn)", kUserAgent};
    if (method == 1) {
      want.push_back("Header(Content-Type|application/x-www-form-urlencoded)");
    }
    want.push_back("SendText()");
    EXPECT_EQ(*run.log, Concat(want, Reads())) << method;
  }
}

TEST(RequestPage, TimeoutSecondsBecomeFourEqualMilliseconds) {
  const std::pair<int, std::string> cases[] = {
      {0, "SetTimeouts(15000|15000|15000|15000)"},
      {-5, "SetTimeouts(15000|15000|15000|15000)"},
      {1, "SetTimeouts(1000|1000|1000|1000)"},
      {30, "SetTimeouts(30000|30000|30000|30000)"},
      {INT_MAX / 1000, "SetTimeouts(2147483000|2147483000|2147483000|2147483000)"},
      {INT_MAX / 1000 + 1,
       "SetTimeouts(2147483647|2147483647|2147483647|2147483647)"},
      {INT_MAX, "SetTimeouts(2147483647|2147483647|2147483647|2147483647)"},
      {-1, ""},
  };
  for (const auto& [seconds, want] : cases) {
    const Outcome run = RunWithFake({.timeoutSeconds = seconds});
    if (want.empty()) {
      EXPECT_EQ(run.log->at(1).rfind("Open(", 0), 0u) << seconds;
    } else {
      EXPECT_EQ(run.log->at(1), want) << seconds;
    }
  }
}

TEST(RequestPage, ProxyAndBasicCredentials) {
  struct Case {
    const char* name;
    RequestPageOptions options;
    CallLog want;
  };
  const CallLog openAndOption = {std::string("Open(GET|") + kUrl + "|false)",
                                 "SetOption(4|0x3300)"};
  const Case cases[] = {
      {"proxy with credentials",
       RequestPageOptions{.proxy = "127.0.0.1:3128", .timeoutSeconds = -1,
        .proxyUser = "Aladdin", .proxyPassword = "open sesame",
        .addDefaultHeaders = false},
       Concat(Concat({"Create", "SetProxy(2|127.0.0.1:3128)"}, openAndOption),
              {"Header(Proxy-Authorization|Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==)",
               "Header(|)"})},
      {"empty password still sends user and colon",
       RequestPageOptions{.proxy = "p:1", .timeoutSeconds = -1, .proxyUser = "u",
        .addDefaultHeaders = false},
       Concat(Concat({"Create", "SetProxy(2|p:1)"}, openAndOption),
              {"Header(Proxy-Authorization|Basic dTo=)", "Header(|)"})},
      {"no user sends no credentials",
       RequestPageOptions{.proxy = "p:1", .timeoutSeconds = -1, .proxyPassword = "x",
        .addDefaultHeaders = false},
       Concat(Concat({"Create", "SetProxy(2|p:1)"}, openAndOption),
              {"Header(|)"})},
      {"auth mode 0 sends none",
       RequestPageOptions{.proxy = "p:1", .timeoutSeconds = -1, .proxyUser = "u",
        .proxyAuthMode = 0, .addDefaultHeaders = false},
       Concat(Concat({"Create", "SetProxy(2|p:1)"}, openAndOption),
              {"Header(|)"})},
      {"auth mode 2 sends none",
       RequestPageOptions{.proxy = "p:1", .timeoutSeconds = -1, .proxyUser = "u",
        .proxyAuthMode = 2, .addDefaultHeaders = false},
       Concat(Concat({"Create", "SetProxy(2|p:1)"}, openAndOption),
              {"Header(|)"})},
      {"credentials without proxy are not sent",
       RequestPageOptions{.timeoutSeconds = -1, .proxyUser = "u", .addDefaultHeaders = false},
       Concat({"Create"}, Concat(openAndOption, {"Header(|)"}))},
  };
  for (const Case& c : cases) {
    const Outcome run = RunWithFake(c.options);
    EXPECT_EQ(*run.log, Concat(Concat(c.want, {"SendText()"}), Reads()))
        << c.name;
  }
}

TEST(RequestPage, CookiesPassedPassedEmptyAndNotPassed) {
  const FakeResponse response{
      .headers = "Set-Cookie: c=3; path=/\r\nSet-Cookie: a=9\r\n\r\n",
      .status = 200};
  struct Case {
    const char* name;
    bool passed;
    AnsiText cookies;
    std::string wantHeader;
    AnsiText wantCookies;
    AnsiText wantReceived;
  };
  const Case cases[] = {
      {"prefix removed, space kept", true, "Cookie: a=1; b=2",
       "Header(Cookie| a=1; b=2)", "c=3; a=9; b=2", "c=3; a=9; b=2"},
      {"prefix in any case", true, "cOOKIE:x=1", "Header(Cookie|x=1)",
       "c=3; a=9; x=1", "c=3; a=9; x=1"},
      {"passed empty", true, "", "Header(Cookie|)", "c=3; a=9", "c=3; a=9"},
      {"not passed", false, "untouched", "", "untouched", "c=3; a=9"},
  };
  for (const Case& c : cases) {
    AnsiText cookies = c.cookies;
    AnsiText received = "old";
    const Outcome run = RunWithFake({.cookies = c.passed ? &cookies : nullptr,
                                 .receivedCookies = &received,
                                 .timeoutSeconds = -1,
                                 .addDefaultHeaders = false},
                                response);
    CallLog want = {"Create", std::string("Open(GET|") + kUrl + "|false)",
                    "SetOption(4|0x3300)"};
    if (c.passed) want.push_back(c.wantHeader);
    want.push_back("Header(|)");
    want.push_back("SendText()");
    EXPECT_EQ(*run.log, Concat(want, Reads())) << c.name;
    EXPECT_EQ(cookies, c.wantCookies) << c.name;
    EXPECT_EQ(received, c.wantReceived) << c.name;
  }
}

TEST(RequestPage, MergingOffLeavesTheCookiesAsSentAndReceived) {
  AnsiText cookies = "Cookie: a=1";
  AnsiText received;
  RunWithFake({.cookies = &cookies, .receivedCookies = &received,
               .mergeSentCookies = false},
              {.headers = "Set-Cookie: a=2\r\n\r\n"});
  EXPECT_EQ(cookies, " a=1");
  EXPECT_EQ(received, "a=2");
}

TEST(RequestPage, HeaderTextsInTheCallersVariable) {
  const std::string lines[] = {
      "Accept: */*", std::string("Referer: ") + kUrl, "Accept-Language: zh-cn",
      "User-Agent: Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)"};
  const AnsiText normalised =
      lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n" + lines[3];
  const AnsiText appended = "\r\n" + normalised;
  for (const bool normalize : {true, false}) {
    AnsiText headers;
    const Outcome run = RunWithFake(
        {.headers = &headers, .timeoutSeconds = -1, .normalizeHeaders = normalize});
    EXPECT_EQ(headers, normalize ? normalised : appended) << normalize;
    EXPECT_EQ(*run.log,
              Concat({"Create", std::string("Open(GET|") + kUrl + "|false)",
                      "SetOption(4|0x3300)", "Header(Accept|*/*)", kReferer,
                      "Header(Accept-Language|zh-cn)", kUserAgent, "SendText()"},
                     Reads()))
        << normalize;
  }
}

// The headers a call sets, in order, for a header text of the caller's.
CallLog HeadersSet(const Outcome& run) {
  CallLog headers;
  for (const std::string& call : *run.log) {
    if (call.rfind("Header(", 0) == 0) headers.push_back(call);
  }
  return headers;
}

TEST(RequestPage, HeaderLinesSentOrSkipped) {
  struct Case {
    const char* name;
    AnsiText headers;
    bool defaults;
    bool normalize;
    CallLog want;
  };
  const Case cases[] = {
      {"caller's accept suppresses the default, normalised", "accept: text/html",
       true, true,
       {"Header(Accept|text/html)", kReferer, "Header(Accept-Language|zh-cn)",
        kUserAgent}},
      {"caller's accept kept as written without normalising",
       "accept: text/html", true, false,
       {"Header(accept|text/html)", kReferer, "Header(Accept-Language|zh-cn)",
        kUserAgent}},
      {"X-Accept counts as the Accept marker", "X-Accept: 1", true, true,
       {"Header(X-Accept|1)", kReferer, "Header(Accept-Language|zh-cn)",
        kUserAgent}},
      {"Accept-Language does not suppress Accept", "Accept-Language: en", true,
       true,
       {"Header(Accept-Language|en)", "Header(Accept|*/*)", kReferer,
        kUserAgent}},
      {"Connection keep-alive not sent", "Connection: keep-alive\r\nA: 1",
       false, true, {"Header(A|1)"}},
      {"Connection Keep-Alive sent", "Connection: Keep-Alive\r\nA: 1", false,
       true, {"Header(Connection|Keep-Alive)", "Header(A|1)"}},
      {"lower-case connection normalised and skipped",
       "connection: keep-alive\r\nA: 1", false, true, {"Header(A|1)"}},
      {"lower-case connection sent without normalising",
       "connection: keep-alive\r\nA: 1", false, false,
       {"Header(connection|keep-alive)", "Header(A|1)"}},
      {"one line without CR LF", "X-One:  value ", false, true,
       {"Header(X-One|value)"}},
      {"empty text without defaults", "", false, true, {"Header(|)"}},
      {"text without colon, not normalised", "junk", false, false,
       {"Header(|)"}},
      {"line without colon inside a block, not normalised",
       "A: 1\r\njunk\r\n\r\nB: 2", false, false,
       {"Header(A|1)", "Header(|)", "Header(B|2)"}},
      {"line without colon dropped by normalising", "A: 1\r\njunk\r\nB: 2",
       false, true, {"Header(A|1)", "Header(B|2)"}},
  };
  for (const Case& c : cases) {
    AnsiText headers = c.headers;
    const Outcome run = RunWithFake({.headers = &headers,
                                 .addDefaultHeaders = c.defaults,
                                 .normalizeHeaders = c.normalize});
    EXPECT_EQ(HeadersSet(run), c.want) << c.name;
  }
}

TEST(RequestPage, RedirectSwitchComesBeforeTheCertificateOption) {
  const Outcome run = RunWithFake({.disableRedirects = true, .timeoutSeconds = -1});
  EXPECT_EQ(run.log->at(2), "SetOption(6|0)");
  EXPECT_EQ(run.log->at(3), "SetOption(4|0x3300)");
}

TEST(RequestPage, BodyBytesGoInsteadOfTheTextForEveryMethod) {
  const ByteBlock bytes = {'x', 0, 'y'};
  const struct {
    int method;
    AnsiText text;
    ByteBlock bytes;
    std::string want;
  } cases[] = {
      {0, "a=1", {}, "SendText(a=1)"},
      {1, "a=1", {}, "SendText(a=1)"},
      {0, "a=1", bytes, std::string("SendBytes(x\0y)", 14)},
      {2, "", bytes, std::string("SendBytes(x\0y)", 14)},
      {1, "", {}, "SendText()"},
  };
  for (const auto& c : cases) {
    const Outcome run = RunWithFake(
        {.method = c.method, .bodyText = c.text, .bodyBytes = c.bytes});
    EXPECT_EQ(run.log->at(run.log->size() - 6), c.want) << c.method;
  }
}

TEST(RequestPage, HandsBackBodyHeadersStatusAndCookies) {
  const AnsiText headerText =
      "Content-Type: text/html\r\nSet-Cookie: a=1; path=/\r\nSet-Cookie: "
      "b=2\r\n\r\n";
  AnsiText responseHeaders = "old";
  AnsiText received = "old";
  int status = -7;
  const Outcome run = RunWithFake(
      {.receivedCookies = &received, .responseHeaders = &responseHeaders,
       .statusCode = &status},
      {.body = {'o', 'k', 0, 1}, .headers = headerText, .status = 201.9});
  EXPECT_EQ(run.body, (ByteBlock{'o', 'k', 0, 1}));
  EXPECT_EQ(responseHeaders, headerText);
  EXPECT_EQ(status, 201);
  EXPECT_EQ(received, "a=1; b=2");
}

TEST(RequestPage, StatusIsTruncatedTowardZeroAndOutOfRangeGivesZero) {
  const std::pair<double, int> cases[] = {
      {200, 200},
      {404.99, 404},
      {-3.7, -3},
      {2147483647.5, INT_MAX},
      {-2147483648.5, INT_MIN},
      {2147483648.0, 0},
      {1e300, 0},
      {-1e300, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), 0},
  };
  for (const auto& [status, want] : cases) {
    int code = 12345;
    RunWithFake({.statusCode = &code}, {.status = status});
    EXPECT_EQ(code, want) << status;
  }
}

TEST(RequestPage, CreationFailingTouchesNothing) {
  auto log = std::make_shared<CallLog>();
  AnsiText cookies = "Cookie: a=1", received = "r", headers = "h: 1",
           responseHeaders = "rh";
  int status = 42;
  const ByteBlock body = RequestPage(
      kUrl,
      {.cookies = &cookies, .receivedCookies = &received, .headers = &headers,
       .responseHeaders = &responseHeaders, .statusCode = &status},
      RecordingFactory(log, {.body = {'x'}}, /*fails=*/true));
  EXPECT_TRUE(body.empty());
  EXPECT_EQ(*log, CallLog{"Create"});
  EXPECT_EQ(cookies, "Cookie: a=1");
  EXPECT_EQ(received, "r");
  EXPECT_EQ(headers, "h: 1");
  EXPECT_EQ(responseHeaders, "rh");
  EXPECT_EQ(status, 42);
}

TEST(RequestPage, PassedObjectIsUsedAndStaysWithTheCaller) {
  auto log = std::make_shared<CallLog>();
  std::shared_ptr<RequestObject> mine = std::make_shared<RecordingRequestObject>(
      log, FakeResponse{.body = {'h', 'i'}, .status = 200});
  const ByteBlock body =
      RequestPage(kUrl, {.timeoutSeconds = -1, .requestObject = mine},
                  RecordingFactory(log));
  EXPECT_EQ(body, (ByteBlock{'h', 'i'}));
  EXPECT_EQ(log->front().rfind("Open(", 0), 0u) << "no object is created";
  EXPECT_EQ(log->back(), "StatusText") << "the caller's object is not released";
  EXPECT_EQ(mine.use_count(), 1);
  mine.reset();
  EXPECT_EQ(log->back(), "Release");
}

TEST(RequestPage, PassedHandleWithoutObjectFailsEveryOperation) {
  auto log = std::make_shared<CallLog>();
  AnsiText cookies = "a=1", received = "old", responseHeaders = "old";
  int status = 99;
  const ByteBlock body = RequestPage(
      kUrl,
      {.cookies = &cookies, .receivedCookies = &received,
       .responseHeaders = &responseHeaders, .statusCode = &status,
       .requestObject = std::shared_ptr<RequestObject>()},
      RecordingFactory(log));
  EXPECT_TRUE(body.empty());
  EXPECT_TRUE(log->empty()) << "nothing is created";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(responseHeaders, "");
  EXPECT_EQ(received, "a=1") << "only the sent cookies, merged";
  EXPECT_EQ(cookies, "a=1");
}

TEST(RequestPage, GbkTextsReachTheObjectUnchanged) {
  AnsiText headers = Gbk("X-Name: 墨点");
  const Outcome run = RunWithFake(
      {.bodyText = Gbk("字=春"), .headers = &headers, .addDefaultHeaders = false},
      {}, Gbk("http://example.test/春"));
  EXPECT_EQ(HeadersSet(run), CallLog{"Header(X-Name|" + Gbk("墨点") + ")"});
  EXPECT_EQ(run.log->at(2), "Open(GET|" + Gbk("http://example.test/春") + "|false)");
  EXPECT_EQ(run.log->at(run.log->size() - 6), "SendText(" + Gbk("字=春") + ")");
}

TEST(RequestPage, AddressEndsAtItsFirstZeroByte) {
  const std::string url("http://a.test/\0junk", 19);
  const Outcome run = RunWithFake({.timeoutSeconds = -1}, {}, url);
  EXPECT_EQ(run.log->at(1), "Open(GET|http://a.test/|false)");
  EXPECT_EQ(run.log->at(4), "Header(Referer|http://a.test/)");
}

}  // namespace
}  // namespace modian
