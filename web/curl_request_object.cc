// The request object on libcurl; the only code that includes curl's headers.
//
// On the wire: the URL, header values and a text body are sent as UTF-8
// (converted from GBK), so that a value the server once sent comes back as
// the same bytes; response header text is read as UTF-8 and becomes GBK.
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/ascii.h"
#include "text/code_page.h"
#include "text/cut.h"
#include "web/internal/body_pieces.h"
#include "web/internal/redirect_rule.h"
#include "web/internal/wire_text.h"
#include "web/request_object.h"

namespace modian {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxRedirects = 10;
constexpr int kUnlimited = 0;
// The platform's own defaults, in force until SetTimeouts is called.
constexpr int kDefaultResolveMs = kUnlimited;
constexpr int kDefaultConnectMs = 60000;
constexpr int kDefaultSendMs = 30000;
constexpr int kDefaultReceiveMs = 30000;

constexpr int kAllIgnoreFlags = kIgnoreUnknownCa | kIgnoreWrongUsage |
                                kIgnoreInvalidCommonName | kIgnoreInvalidDate;
// libcurl can switch off only the whole chain check, so the chain errors are
// ignored only when every one of them is.
constexpr int kChainIgnoreFlags =
    kIgnoreUnknownCa | kIgnoreWrongUsage | kIgnoreInvalidDate;

struct SlistFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, SlistFree>;

struct UrlFree {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using ParsedUrl = std::unique_ptr<CURLU, UrlFree>;

std::string UrlPart(const ParsedUrl& url, CURLUPart part,
                    unsigned int flags = 0) {
  char* text = nullptr;
  if (curl_url_get(url.get(), part, &text, flags) != CURLUE_OK) return {};
  std::string copy(text);
  curl_free(text);
  return copy;
}

// The address parsed, or nullptr when it is not an http or https address.
ParsedUrl ParseWebUrl(const std::string& url) {
  ParsedUrl parsed(curl_url());
  if (url.empty() || !parsed ||
      curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
    return nullptr;
  const std::string scheme = UrlPart(parsed, CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return nullptr;
  return parsed;
}

bool IsWebUrl(const std::string& url) { return ParseWebUrl(url) != nullptr; }

// The address that a Location value leads to from `base`, resolved and
// encoded as libcurl does when it follows one itself; empty when that is no
// http or https address.
std::string RedirectTarget(const std::string& base,
                           const std::string& location) {
  ParsedUrl parsed = ParseWebUrl(base);
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, location.c_str(),
                              CURLU_URLENCODE | CURLU_ALLOW_SPACE) != CURLUE_OK)
    return {};
  const std::string target = UrlPart(parsed, CURLUPART_URL);
  return IsWebUrl(target) ? target : std::string();
}

bool SameOrigin(const std::string& a, const std::string& b) {
  const ParsedUrl first = ParseWebUrl(a);
  const ParsedUrl second = ParseWebUrl(b);
  return first && second &&
         UrlPart(first, CURLUPART_SCHEME) == UrlPart(second, CURLUPART_SCHEME) &&
         EqualsIgnoringAsciiCase(UrlPart(first, CURLUPART_HOST),
                            UrlPart(second, CURLUPART_HOST)) &&
         UrlPart(first, CURLUPART_PORT, CURLU_DEFAULT_PORT) ==
             UrlPart(second, CURLUPART_PORT, CURLU_DEFAULT_PORT);
}

// False when libcurl could not take the line; the list is kept as it was.
bool Append(HeaderList& list, const std::string& line) {
  curl_slist* extended = curl_slist_append(list.get(), line.c_str());
  if (!extended) return false;
  list.release();
  list.reset(extended);
  return true;
}

struct RequestHeader {
  std::string name;   // ASCII token
  std::string value;  // UTF-8
};
using RequestHeaders = std::vector<RequestHeader>;

bool HasHeader(const RequestHeaders& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const RequestHeader& header) {
                       return EqualsIgnoringAsciiCase(header.name, name);
                     });
}

void RemoveHeader(RequestHeaders& headers, std::string_view name) {
  std::erase_if(headers, [&](const RequestHeader& header) {
    return EqualsIgnoringAsciiCase(header.name, name);
  });
}

// A status line and the header lines after it, without their line ends.
struct ResponseHead {
  std::string statusLine;
  std::vector<std::string> lines;

  std::string Location() const {
    for (const std::string& line : lines) {
      if (EqualsIgnoringAsciiCase(std::string_view(line).substr(0, 9), "Location:"))
        return WithoutBlanks(std::string_view(line).substr(9));
    }
    return {};
  }
};

class CurlRequestObject final : public RequestObject {
 public:
  explicit CurlRequestObject(std::size_t bodyLimitBytes)
      : curl_(curl_easy_init()), bodyLimitBytes_(bodyLimitBytes) {}
  ~CurlRequestObject() override {
    if (curl_) curl_easy_cleanup(curl_);
  }
  CurlRequestObject(const CurlRequestObject&) = delete;
  CurlRequestObject& operator=(const CurlRequestObject&) = delete;

  bool HasHandle() const { return curl_ != nullptr; }

  void SetTimeouts(int resolveMs, int connectMs, int sendMs,
                   int receiveMs) override {
    if (std::min({resolveMs, connectMs, sendMs, receiveMs}) < -1) return;
    const auto limit = [](int ms) { return ms == -1 ? kUnlimited : ms; };
    resolveMs_ = limit(resolveMs);
    connectMs_ = limit(connectMs);
    sendMs_ = limit(sendMs);
    receiveMs_ = limit(receiveMs);
  }

  void SetProxy(int setting, std::string_view proxy) override {
    const std::string server = AnsiToUtf8(UpToZero(proxy));
    if (setting == kProxyNamed) {
      if (server.empty() || HasLineBreakOrControl(server)) return;
      proxy_ = server;
    } else if (setting != kProxyDefault && setting != kProxyDirect) {
      return;
    }
    proxySetting_ = setting;
  }

  void Open(std::string_view method, std::string_view url,
            bool async) override {
    // A failed Open leaves no request open, so that a later Send cannot
    // repeat the one before.
    opened_ = false;
    headers_.clear();
    method_ = std::string(UpToZero(method));
    url_ = WireUrl(url);
    if (async || !IsToken(method_) || !IsWebUrl(url_)) return;
    opened_ = true;
  }

  void SetOption(int option, int value) override {
    if (option == kOptionEnableRedirects) {
      followRedirects_ = value != 0;
    } else if (option == kOptionSslErrorIgnoreFlags) {
      if ((value & ~kAllIgnoreFlags) != 0) return;
      sslIgnoreFlags_ = value;
    }
  }

  void SetRequestHeader(std::string_view name,
                        std::string_view value) override {
    const std::string headerName(UpToZero(name));
    const std::string headerValue = WithoutBlanks(AnsiToUtf8(UpToZero(value)));
    if (!opened_ || !IsToken(headerName) || HasLineBreakOrControl(headerValue))
      return;
    // The transport frames the body itself; a length of the caller's could
    // contradict it.
    if (EqualsIgnoringAsciiCase(headerName, "Content-Length") ||
        EqualsIgnoringAsciiCase(headerName, "Transfer-Encoding"))
      return;
    const auto same = std::find_if(
        headers_.begin(), headers_.end(), [&](const RequestHeader& header) {
          return EqualsIgnoringAsciiCase(header.name, headerName);
        });
    if (headerValue.empty()) {
      if (same != headers_.end()) headers_.erase(same);
    } else if (same != headers_.end()) {
      same->value = headerValue;
    } else {
      headers_.push_back({headerName, headerValue});
    }
  }

  void Send(std::string_view bodyText) override {
    if (!opened_) return;
    const std::string body = AnsiToUtf8(UpToZero(bodyText));
    Perform(ByteBlock(body.begin(), body.end()));
  }

  void Send(const ByteBlock& bodyBytes) override {
    if (!opened_) return;
    Perform(bodyBytes);
  }

  ByteBlock ResponseBody() override {
    return responded_ ? body_.Joined() : ByteBlock();
  }

  AnsiText GetAllResponseHeaders() override {
    if (!responded_) return AnsiText();
    std::string all;
    for (const std::string& line : head_.lines) {
      all += line;
      all += "\r\n";
    }
    all += "\r\n";
    return ReceivedText(all);
  }

  double Status() override { return responded_ ? status_ : 0; }

  void Abort() override { aborted_ = true; }

  AnsiText StatusText() override {
    if (!responded_) return AnsiText();
    // "HTTP/1.1 404 Not Found": the reason follows the second space.
    const std::string& statusLine = head_.statusLine;
    const std::size_t code = statusLine.find(' ');
    if (code == std::string::npos) return AnsiText();
    const std::size_t reason = statusLine.find(' ', code + 1);
    if (reason == std::string::npos) return AnsiText();
    return ReceivedText(statusLine.substr(reason + 1));
  }

 private:
  enum class Phase { kConnecting, kSending, kReceiving };
  enum class Outcome { kFailed, kAnswered, kRedirected };
  using Deadline = std::optional<Clock::time_point>;

  int ConnectLimitMs() const {
    if (resolveMs_ == kUnlimited || connectMs_ == kUnlimited) return kUnlimited;
    return resolveMs_ > INT_MAX - connectMs_ ? INT_MAX
                                             : resolveMs_ + connectMs_;
  }

  // Each phase's time-out counts from its last progress, so without an end
  // to the whole a site that trickles could hold the request for ever. None
  // when some phase may take as long as it likes.
  Deadline WholeRequestDeadline() const {
    if (std::min({resolveMs_, connectMs_, sendMs_, receiveMs_}) == kUnlimited)
      return std::nullopt;
    const int longest = std::max({resolveMs_, connectMs_, sendMs_, receiveMs_});
    return Clock::now() + 2 * std::chrono::milliseconds(longest);
  }

  void ForgetResponse() {
    responded_ = false;
    body_.Clear();
    head_ = {};
    tunnelHead_ = {};
    status_ = 0;
    redirectTo_.clear();
  }

  // Builds the two header lists. Proxy-Authorization goes only to a proxy:
  // in a plain proxied request libcurl sends both lists, in a CONNECT only
  // the proxy's, and to a server directly only the server's.
  static bool BuildHeaderLists(const RequestHeaders& headers, bool withBody,
                               HeaderList& server, HeaderList& proxy) {
    for (const RequestHeader& header : headers) {
      HeaderList& list =
          EqualsIgnoringAsciiCase(header.name, "Proxy-Authorization") ? proxy
                                                                 : server;
      if (!Append(list, header.name + ": " + header.value)) return false;
    }
    // "Name:" keeps libcurl from adding a header of its own.
    for (const char* own : {"Accept", "Expect"}) {
      if (!HasHeader(headers, own) && !Append(server, std::string(own) + ":"))
        return false;
    }
    if (withBody && !HasHeader(headers, "Content-Type") &&
        !Append(server, "Content-Type:"))
      return false;
    return Append(proxy, "Proxy-Connection:");
  }

  // Redirects are followed here rather than by libcurl, which keeps a
  // method of the caller's while it drops the body.
  void Perform(ByteBlock body) {
    const Deadline deadline = WholeRequestDeadline();
    std::string method = method_;
    std::string url = url_;
    RequestHeaders headers = headers_;
    for (int redirects = 0;; ++redirects) {
      if (PerformOnce(method, url, headers, body, deadline) !=
          Outcome::kRedirected)
        return;
      const std::string target = RedirectTarget(url, redirectTo_);
      if (redirects == kMaxRedirects || target.empty()) {
        ForgetResponse();
        return;
      }
      if (RedirectTurnsIntoGet(StatusCodeIn(head_.statusLine), method)) {
        method = "GET";
        body.clear();
        RemoveHeader(headers, "Content-Type");
      }
      if (!SameOrigin(url, target)) {
        for (const char* name : {"Authorization", "Cookie", "Host"})
          RemoveHeader(headers, name);
      }
      url = target;
    }
  }

  Outcome PerformOnce(const std::string& method, const std::string& url,
                      const RequestHeaders& headers, const ByteBlock& body,
                      const Deadline& deadline) {
    ForgetResponse();
    if (aborted_) return Outcome::kFailed;
    curl_easy_reset(curl_);
    long remainingMs = 0;
    if (deadline) {
      remainingMs = static_cast<long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(*deadline -
                                                                Clock::now())
              .count());
      if (remainingMs <= 0) return Outcome::kFailed;
    }

    const bool head = method == "HEAD";
    const bool withBody =
        !head && (!body.empty() || method == "POST" || method == "PUT");
    HeaderList serverHeaders, proxyHeaders;
    if (!BuildHeaderLists(headers, withBody, serverHeaders, proxyHeaders))
      return Outcome::kFailed;

    bool ok = true;
    const auto set = [&](CURLoption option, auto value) {
      ok = ok && curl_easy_setopt(curl_, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    // HTTP/2 would hand the header names back in lower case.
    set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    set(CURLOPT_SSL_VERIFYPEER,
        (sslIgnoreFlags_ & kChainIgnoreFlags) == kChainIgnoreFlags ? 0L : 1L);
    set(CURLOPT_SSL_VERIFYHOST,
        (sslIgnoreFlags_ & kIgnoreInvalidCommonName) != 0 ? 0L : 2L);
    if (proxySetting_ == kProxyNamed) {
      set(CURLOPT_PROXY, proxy_.c_str());
      set(CURLOPT_NOPROXY, "");
    } else if (proxySetting_ == kProxyDirect) {
      set(CURLOPT_PROXY, "");
    }
    set(CURLOPT_HEADEROPT, static_cast<long>(CURLHEADER_SEPARATE));
    set(CURLOPT_HTTPHEADER, serverHeaders.get());
    set(CURLOPT_PROXYHEADER, proxyHeaders.get());
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(ConnectLimitMs()));
    if (deadline) set(CURLOPT_TIMEOUT_MS, remainingMs);

    if (head) {
      set(CURLOPT_NOBODY, 1L);
    } else if (withBody) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      set(CURLOPT_POSTFIELDS, body.data());
      if (method != "POST") set(CURLOPT_CUSTOMREQUEST, method.c_str());
    } else if (method == "GET") {
      set(CURLOPT_HTTPGET, 1L);
    } else {
      set(CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    set(CURLOPT_WRITEFUNCTION, &CurlRequestObject::OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &CurlRequestObject::OnHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_PREREQFUNCTION, &CurlRequestObject::OnConnected);
    set(CURLOPT_PREREQDATA, this);
    set(CURLOPT_XFERINFOFUNCTION, &CurlRequestObject::OnProgress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
    if (!ok) return Outcome::kFailed;

    phase_ = Phase::kConnecting;
    phaseStart_ = lastActivity_ = Clock::now();
    lastUploaded_ = lastDownloaded_ = 0;
    inHeaders_ = false;

    const CURLcode result = curl_easy_perform(curl_);
    long status = 0;
    const bool answered =
        result == CURLE_OK &&
        curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK;
    long tunnelStatus = 0;
    curl_easy_getinfo(curl_, CURLINFO_HTTP_CONNECTCODE, &tunnelStatus);
    // The options point into this call's header lists.
    curl_easy_reset(curl_);

    if (!redirectTo_.empty()) return Outcome::kRedirected;
    if (answered) {
      status_ = status;
    } else if (tunnelStatus >= 300) {
      // The proxy refused the tunnel: its answer is the response.
      head_ = std::move(tunnelHead_);
      body_.Clear();
      status_ = tunnelStatus;
    } else {
      ForgetResponse();
      return Outcome::kFailed;
    }
    responded_ = true;
    return Outcome::kAnswered;
  }

  static bool Exceeded(Clock::time_point since, int limitMs) {
    return limitMs != kUnlimited &&
           Clock::now() - since > std::chrono::milliseconds(limitMs);
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto& object = *static_cast<CurlRequestObject*>(self);
    const std::size_t length = size * count;
    if (object.aborted_) return 0;
    object.lastActivity_ = Clock::now();
    object.phase_ = Phase::kReceiving;
    // Taking less than offered ends the transfer as failed.
    if (length > object.bodyLimitBytes_ - object.body_.size()) return 0;
    object.body_.Append(std::string_view(data, length));
    return length;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& object = *static_cast<CurlRequestObject*>(self);
    object.lastActivity_ = Clock::now();
    const std::string_view line =
        WithoutLineEnd(std::string_view(data, size * count));
    // Before the connection is ready only a proxy answers, to the CONNECT.
    const bool fromProxy = object.phase_ == Phase::kConnecting;
    ResponseHead& head = fromProxy ? object.tunnelHead_ : object.head_;
    if (line.substr(0, 5) == "HTTP/") {
      // The final answer after a 100 Continue replaces it.
      head = ResponseHead{std::string(line), {}};
      if (!fromProxy) object.body_.Clear();
      object.inHeaders_ = true;
    } else if (line.empty()) {
      object.inHeaders_ = false;
      if (!fromProxy && object.followRedirects_ &&
          IsFollowedRedirect(StatusCodeIn(head.statusLine))) {
        object.redirectTo_ = head.Location();
        // A redirect's body is of no use, and could be endless: ending the
        // transfer here lets the next request start at once.
        if (!object.redirectTo_.empty()) return 0;
      }
    } else if (object.inHeaders_) {
      head.lines.emplace_back(line);
    }
    return size * count;
  }

  static int OnConnected(void* self, char*, char*, int, int) {
    auto& object = *static_cast<CurlRequestObject*>(self);
    object.phase_ = Phase::kSending;
    object.lastActivity_ = Clock::now();
    object.lastUploaded_ = object.lastDownloaded_ = 0;
    return CURL_PREREQFUNC_OK;
  }

  // Ends a transfer that made no progress for longer than the time-out of
  // the phase it is in; a slow but steady one goes on.
  static int OnProgress(void* self, curl_off_t, curl_off_t downloaded,
                        curl_off_t uploadTotal, curl_off_t uploaded) {
    auto& object = *static_cast<CurlRequestObject*>(self);
    if (object.aborted_) return 1;
    if (downloaded != object.lastDownloaded_ ||
        uploaded != object.lastUploaded_) {
      object.lastDownloaded_ = downloaded;
      object.lastUploaded_ = uploaded;
      object.lastActivity_ = Clock::now();
    }
    switch (object.phase_) {
      case Phase::kConnecting:
        return Exceeded(object.phaseStart_, object.ConnectLimitMs());
      case Phase::kSending:
        if (uploaded >= uploadTotal) {
          object.phase_ = Phase::kReceiving;
          object.lastActivity_ = Clock::now();
          return 0;
        }
        return Exceeded(object.lastActivity_, object.sendMs_);
      case Phase::kReceiving:
        return Exceeded(object.lastActivity_, object.receiveMs_);
    }
    return 0;
  }

  CURL* curl_;
  const std::size_t bodyLimitBytes_;
  // Set by Abort from another thread; read by the transfer's callbacks.
  std::atomic<bool> aborted_ = false;

  int resolveMs_ = kDefaultResolveMs;
  int connectMs_ = kDefaultConnectMs;
  int sendMs_ = kDefaultSendMs;
  int receiveMs_ = kDefaultReceiveMs;
  int proxySetting_ = kProxyDirect;
  std::string proxy_;
  bool followRedirects_ = true;
  int sslIgnoreFlags_ = 0;

  bool opened_ = false;
  std::string method_;
  std::string url_;
  RequestHeaders headers_;

  bool responded_ = false;
  ResponseHead head_;
  // The proxy's answer to CONNECT, kept apart from the site's response.
  ResponseHead tunnelHead_;
  BodyPieces body_;
  long status_ = 0;
  // The Location of a redirect that ended the last transfer.
  std::string redirectTo_;

  Phase phase_ = Phase::kConnecting;
  Clock::time_point phaseStart_;
  Clock::time_point lastActivity_;
  curl_off_t lastUploaded_ = 0;
  curl_off_t lastDownloaded_ = 0;
  bool inHeaders_ = false;
};

}  // namespace

std::shared_ptr<RequestObject> CreateRequestObject(std::size_t bodyLimitBytes) {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) return nullptr;
  auto object = std::make_shared<CurlRequestObject>(bodyLimitBytes);
  if (!object->HasHandle()) return nullptr;
  return object;
}

}  // namespace modian
