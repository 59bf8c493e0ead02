/*
 * Sends one HTTP request through a RequestObject and returns the response body, with the response
 * headers, status code and received cookies optionally written to caller-supplied outputs.
 * RequestPage picks the request object, then sets timeouts, proxy, method and URL, redirect and
 * certificate-error options, then headers and cookies, and finally sends a byte or text body. The
 * caller's header and cookie texts may be rewritten in place along the way. The anonymous helpers
 * build default header lines, split header text into separate calls, and convert timeouts and
 * status values.
 */
#include "web/request_page.h"

#include <array>
#include <climits>

#include "text/bytes.h"
#include "text/cut.h"
#include "text/replace.h"
#include "text/search.h"
#include "text/split.h"
#include "web/base64.h"
#include "web/cookie_merge.h"
#include "web/header_lines.h"
#include "web/received_cookies.h"

namespace modian {
namespace {

// Indexed by the method option; an index outside 0..7 is treated as 0, so "GET" is the default.
constexpr std::array<std::string_view, 8> kMethodNames = {
    "GET", "POST", "HEAD", "PUT", "OPTIONS", "DELETE", "TRACE", "CONNECT"};
constexpr int kPost = 1;

constexpr int kDefaultTimeoutMs = 15000;
// A timeout option equal to this value skips SetTimeouts entirely, so the request object keeps its
// own timeouts.
constexpr int kPlatformTimeouts = -1;
constexpr int kAllCertificateErrors = kIgnoreUnknownCa | kIgnoreWrongUsage |
                                      kIgnoreInvalidCommonName |
                                      kIgnoreInvalidDate;
constexpr int kBasicAuth = 1;

// Stands in for a passed handle that holds no object: every operation fails.
class AbsentRequestObject final : public RequestObject {
 public:
  void SetTimeouts(int, int, int, int) override {}
  void SetProxy(int, std::string_view) override {}
  void Open(std::string_view, std::string_view, bool) override {}
  void SetOption(int, int) override {}
  void SetRequestHeader(std::string_view, std::string_view) override {}
  void Send(std::string_view) override {}
  void Send(const ByteBlock&) override {}
  ByteBlock ResponseBody() override { return {}; }
  AnsiText GetAllResponseHeaders() override { return {}; }
  double Status() override { return 0; }
  AnsiText StatusText() override { return {}; }
};

// For example, 30 gives 30000, while 0 or -5 gives the 15000 default.
int TimeoutMilliseconds(int timeoutSeconds) {
  if (timeoutSeconds <= 0) return kDefaultTimeoutMs;
  // Seconds beyond what 32-bit milliseconds hold mean "as long as possible".
  if (timeoutSeconds > INT_MAX / 1000) return INT_MAX;
  return timeoutSeconds * 1000;
}

// The status read as a double, truncated toward zero; a value that no 32-bit
// integer holds (or NaN) would make the conversion undefined, and gives 0.
int StatusCodeOf(double status) {
  // NaN fails both comparisons and so gives 0. A status of 200.9 truncates to 200.
  if (!(status > static_cast<double>(INT_MIN) - 1.0 &&
        status < static_cast<double>(INT_MAX) + 1.0)) {
    return 0;
  }
  return static_cast<int>(status);
}

// A default line is appended only when its name is not already found, ignoring case, so
// caller-supplied lines win. Content-Type is added only for POST. Each line is prefixed with CRLF,
// so an empty header text gains a leading empty line, which SetHeaderLines skips.
void AddDefaultHeaders(AnsiText& headers, std::string_view url, int method) {
  struct DefaultHeader {
    std::string_view marker;
    AnsiText line;
    bool postOnly;
  };
  const std::array<DefaultHeader, 5> table = {{
      {"Accept:", "Accept: */*", false},
      {"Referer:", "Referer: " + AnsiText(url), false},
      {"Accept-Language:", "Accept-Language: zh-cn", false},
      {"User-Agent:",
       "User-Agent: Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)", false},
      {"Content-Type:", "Content-Type: application/x-www-form-urlencoded",
       true},
  }};
  for (const DefaultHeader& row : table) {
    if (row.postOnly && method != kPost) continue;
    if (IndexOf(headers, row.marker, 1, Case::kIgnore) != -1) continue;
    headers += "\r\n";
    headers += row.line;
  }
}

void SetHeaderLines(RequestObject& request, std::string_view headers) {
  // Text without any CRLF is treated as one header line and sent whole, even if it is empty.
  if (IndexOf(headers, "\r\n") == -1) {
    request.SetRequestHeader(HeaderName(headers), HeaderValue(headers));
    return;
  }
  for (const AnsiText& line : SplitBy(headers, "\r\n")) {
    if (line.empty()) continue;
    const AnsiText name = HeaderName(line);
    const AnsiText value = HeaderValue(line);
    // Only the exact-case pair "Connection" and "keep-alive" is dropped; other Connection values
    // are still sent.
    if (name == "Connection" && value == "keep-alive") continue;
    request.SetRequestHeader(name, value);
  }
}

}  // namespace

ByteBlock RequestPage(std::string_view url, const RequestPageOptions& options) {
  return RequestPage(url, options, [] { return CreateRequestObject(); });
}

ByteBlock RequestPage(std::string_view url, const RequestPageOptions& options,
                      const RequestObjectFactory& createRequestObject) {
  // A text ends at its first zero byte; the Referer line must not carry more.
  url = UpToZero(url);
  const int method =
      options.method < 0 || options.method > 7 ? 0 : options.method;

  std::shared_ptr<RequestObject> held;
  if (options.requestObject) {
    held = *options.requestObject;
    if (!held) held = std::make_shared<AbsentRequestObject>();
  } else {
    held = createRequestObject ? createRequestObject() : nullptr;
    if (!held) return ByteBlock();
  }
  RequestObject& request = *held;

  // Timeouts and the proxy are set before Open, and the remaining options after it.
  if (options.timeoutSeconds != kPlatformTimeouts) {
    const int ms = TimeoutMilliseconds(options.timeoutSeconds);
    request.SetTimeouts(ms, ms, ms, ms);
  }
  if (!options.proxy.empty()) request.SetProxy(kProxyNamed, options.proxy);
  request.Open(kMethodNames[method], url, false);
  if (options.disableRedirects) request.SetOption(kOptionEnableRedirects, 0);
  request.SetOption(kOptionSslErrorIgnoreFlags, kAllCertificateErrors);

  AnsiText ownHeaders;
  // Points at the caller's text when one is given, so the added defaults and the normalized names
  // are written back into it.
  AnsiText& headers = options.headers ? *options.headers : ownHeaders;
  if (options.addDefaultHeaders) AddDefaultHeaders(headers, url, method);
  if (options.normalizeHeaders) headers = NormalizeHeaderNames(headers);

  // Sent only when a proxy is named, a user is given and the mode is basic. For example, user "u"
  // and password "p" are encoded from the bytes "u:p".
  if (!options.proxy.empty() && !options.proxyUser.empty() &&
      options.proxyAuthMode == kBasicAuth) {
    ByteBlock credentials =
        AsBytes(options.proxyUser + ":" + options.proxyPassword);
    request.SetRequestHeader("Proxy-Authorization",
                             "Basic " + Base64Encode(credentials));
  }

  if (options.cookies) {
    AnsiText& cookies = *options.cookies;
    // Removes every "Cookie:" occurrence, ignoring case. The stripped text is also left in the
    // caller's variable.
    cookies = ReplaceAll(cookies, "Cookie:", "", Case::kIgnore);
    request.SetRequestHeader("Cookie", cookies);
  }

  // Runs after the Cookie header is set, so a Cookie line inside the header text is passed on
  // afterwards as well.
  SetHeaderLines(request, headers);

  // A non-empty byte body takes precedence, and the text body is then ignored.
  if (!options.bodyBytes.empty()) {
    request.Send(options.bodyBytes);
  } else {
    request.Send(std::string_view(options.bodyText));
  }

  ByteBlock body = request.ResponseBody();
  const AnsiText responseHeaders = request.GetAllResponseHeaders();
  const int statusCode = StatusCodeOf(request.Status());
  // The reason phrase is read and dropped on purpose: a caller's own request
  // object sees the same calls, in the same order, as it always has.
  request.StatusText();

  AnsiText receivedCookies = ReceivedCookies(responseHeaders);
  // The merge uses the cookie text after "Cookie:" was stripped out.
  if (options.mergeSentCookies && options.cookies) {
    receivedCookies = MergeCookies(*options.cookies, receivedCookies);
  }

  // Outputs are written only after the whole response has been read, and any that were not
  // supplied are skipped.
  if (options.responseHeaders) *options.responseHeaders = responseHeaders;
  if (options.statusCode) *options.statusCode = statusCode;
  if (options.receivedCookies) *options.receivedCookies = receivedCookies;
  return body;
}

}  // namespace modian
