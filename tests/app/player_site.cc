#include "tests/app/player_site.h"

#include <httplib.h>

#include "tests/support/test_certificate.h"

namespace modian::test {

LoopbackSite::LoopbackSite(std::map<std::string, SiteFile> files)
    : log_(std::make_shared<Log>()) {
  // The server's TLS context keeps its own references to both.
  const TestCertificate certificate =
      MakeSelfSignedCertificate("IP:127.0.0.1", 0, 2);
  server_ = std::make_unique<httplib::SSLServer>(certificate.certificate.get(),
                                                 certificate.key.get());
  if (!server_->is_valid()) return;
  // A kept-alive connection would hold stop() until its read times out.
  server_->set_keep_alive_max_count(1);
  server_->Get(".*", [files = std::move(files), log = log_](
                         const httplib::Request& request,
                         httplib::Response& response) {
    {
      std::lock_guard lock(log->mutex);
      log->targets.push_back(request.target);
    }
    // A file may be served for one query alone: "/path?query" before "/path".
    auto found = files.find(request.target);
    if (found == files.end()) found = files.find(request.path);
    if (found == files.end()) {
      response.status = 404;
      response.set_content("<h1>404 Not Found</h1>", "text/html");
      return;
    }
    response.set_content(found->second.body, found->second.contentType.c_str());
  });
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return;
  thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
}

LoopbackSite::~LoopbackSite() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackSite::host() const {
  return "127.0.0.1:" + std::to_string(port_);
}

int LoopbackSite::requestCount() const {
  return static_cast<int>(targets().size());
}

std::vector<std::string> LoopbackSite::targets() const {
  std::lock_guard lock(log_->mutex);
  return log_->targets;
}

}  // namespace modian::test
