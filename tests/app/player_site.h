// A loopback https site for the player tests: serves fixed bodies by path
// with a self-signed certificate made when the site starts.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace modian::test {

struct SiteFile {
  std::string contentType;
  std::string body;
};

class LoopbackSite {
 public:
  // Serves `files` (decoded path, or path and query as sent → file) on
  // 127.0.0.1 at a free port; any other path gets 404. Without a usable certificate, `ok()` is false.
  explicit LoopbackSite(std::map<std::string, SiteFile> files);
  ~LoopbackSite();
  LoopbackSite(const LoopbackSite&) = delete;
  LoopbackSite& operator=(const LoopbackSite&) = delete;

  bool ok() const { return port_ > 0; }
  // "127.0.0.1:port", the form the program's host names take.
  std::string host() const;
  // How many requests reached the site, for checks that the file was fetched.
  int requestCount() const;
  // The target of each request, path and query as they came over the wire.
  std::vector<std::string> targets() const;

 private:
  struct Log {
    std::mutex mutex;
    std::vector<std::string> targets;
  };

  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  std::shared_ptr<Log> log_;
};

}  // namespace modian::test
