// The HTTP request object that RequestPage drives, and the factory that makes
// the real one.
//
// Its operations never throw: one that fails has no effect, and a read that
// fails gives the empty text, the empty block or 0. Texts cross as GBK.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "text/types.h"

namespace modian {

// Values for SetProxy's `setting`.
inline constexpr int kProxyDefault = 0;  // the system's proxy settings
inline constexpr int kProxyDirect = 1;   // no proxy
inline constexpr int kProxyNamed = 2;    // the proxy server that is named

// Options for SetOption.
inline constexpr int kOptionSslErrorIgnoreFlags = 4;
inline constexpr int kOptionEnableRedirects = 6;

// Certificate errors that kOptionSslErrorIgnoreFlags can ignore.
inline constexpr int kIgnoreUnknownCa = 0x0100;
inline constexpr int kIgnoreWrongUsage = 0x0200;
inline constexpr int kIgnoreInvalidCommonName = 0x1000;
inline constexpr int kIgnoreInvalidDate = 0x2000;

class RequestObject {
 public:
  virtual ~RequestObject() = default;

  // Time-outs in milliseconds for name resolution, connecting, sending and
  // each wait for more of the response; 0 or -1 means no limit. However
  // steadily a site answers, a request with every limit set ends, as timed
  // out, twice the longest of them after Send began, redirects included.
  virtual void SetTimeouts(int resolveMs, int connectMs, int sendMs,
                           int receiveMs) = 0;
  virtual void SetProxy(int setting, std::string_view proxy) = 0;
  // Starts a new request; headers set before are forgotten. Only synchronous
  // requests (async false) are made.
  virtual void Open(std::string_view method, std::string_view url,
                    bool async = false) = 0;
  // Redirects (on unless kOptionEnableRedirects is 0) are followed for at
  // most 10 hops; one more makes the request fail. After 303 the next
  // request is a GET without a body; after 301 and 302 a POST becomes one,
  // and the other methods keep their method and body, as after 307 and 308.
  // A request that loses its body loses its Content-Type, and one that
  // moves to another scheme, host or port loses Authorization, Cookie and
  // Host.
  virtual void SetOption(int option, int value) = 0;
  // Setting a name again replaces its value; an empty value removes it.
  virtual void SetRequestHeader(std::string_view name,
                                std::string_view value) = 0;
  // Sends the request and waits until the response is complete or a time-out
  // ends it.
  virtual void Send(std::string_view bodyText) = 0;
  virtual void Send(const ByteBlock& bodyBytes) = 0;

  // The body of the last response as received. A proxy that refuses to
  // open a tunnel gives its status and header lines, and no body.
  virtual ByteBlock ResponseBody() = 0;
  // The header lines of the last response, without its status line, each
  // ending in CR LF, and one more CR LF after them.
  virtual AnsiText GetAllResponseHeaders() = 0;
  virtual double Status() = 0;
  virtual AnsiText StatusText() = 0;

  // May be called from any thread: a Send in progress ends at once, failed
  // as a broken connection would, and every later Send fails. An object
  // that never waits has nothing to end.
  virtual void Abort() {}
};

inline constexpr std::size_t kNoBodyLimit = SIZE_MAX;

// A new request object on libcurl, or nullptr when none can be made. A
// response whose body runs past `bodyLimitBytes`, counted as the bytes
// arrive, fails the request as a broken connection would: no body, no
// headers, status 0. By default there is no limit, as in the platform's own
// object.
std::shared_ptr<RequestObject> CreateRequestObject(
    std::size_t bodyLimitBytes = kNoBodyLimit);

using RequestObjectFactory = std::function<std::shared_ptr<RequestObject>()>;

}  // namespace modian
