// A loopback site for tests: serves fixed files by path over https (or
// http) on 127.0.0.1 and keeps a log of the requests it received.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/test_certificate.h"

namespace httplib {
class Server;
}

namespace modian::test {

struct SiteFile {
  std::string contentType;
  std::string body;
};

struct SiteRequest {
  std::string target;  // path and query as they came over the wire
  std::vector<std::pair<std::string, std::string>> headers;

  // The value of the header `name` (in any case); "" when it was not sent.
  std::string Header(std::string_view name) const;
};

enum class SiteScheme { kHttp, kHttps };

class LoopbackSite {
 public:
  // Serves `files` (by the target as sent, path and query, else by the
  // decoded path) at a free port; any other path gets 404. Over https it
  // shows a self-signed certificate for 127.0.0.1 made as it starts. When it
  // could not start, `ok()` is false.
  explicit LoopbackSite(std::map<std::string, SiteFile> files,
                        SiteScheme scheme = SiteScheme::kHttps);
  // The same over https with `certificate`.
  LoopbackSite(std::map<std::string, SiteFile> files,
               const TestCertificate& certificate);
  ~LoopbackSite();
  LoopbackSite(const LoopbackSite&) = delete;
  LoopbackSite& operator=(const LoopbackSite&) = delete;

  bool ok() const { return port_ > 0; }
  int port() const { return port_; }
  // "127.0.0.1:port", the form the program's host names take.
  std::string host() const;
  // "https://127.0.0.1:port" (or "http://…") followed by `pathAndQuery`.
  std::string url(std::string_view pathAndQuery) const;
  // Every request received so far, oldest first.
  std::vector<SiteRequest> requests() const;

 private:
  void Start(std::map<std::string, SiteFile> files);

  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<SiteRequest> requests_;
};

}  // namespace modian::test
