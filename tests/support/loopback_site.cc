#include "tests/support/loopback_site.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

#include "tests/support/wait_for.h"

namespace modian::test {
namespace {

// Compares byte by byte, ignoring case; ranges::equal is false when the lengths differ, so "Host"
// never matches "Hos".
bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

// The server's TLS context keeps its own references to both.
std::unique_ptr<httplib::Server> HttpsServer(
    const TestCertificate& certificate) {
  return std::make_unique<httplib::SSLServer>(certificate.certificate.get(),
                                              certificate.key.get());
}

}  // namespace

std::string SiteRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    // When a header name was sent more than once, the first value wins.
    if (SameName(key, name)) return value;
  }
  return "";
}

LoopbackSite::LoopbackSite(std::map<std::string, SiteFile> files,
                           SiteScheme scheme)
    : server_(scheme == SiteScheme::kHttps
                  ? HttpsServer(MakeSelfSignedCertificate("IP:127.0.0.1", 0, 2))
                  : std::make_unique<httplib::Server>()),
      scheme_(scheme == SiteScheme::kHttps ? "https" : "http") {
  Start(std::move(files));
}

LoopbackSite::LoopbackSite(std::map<std::string, SiteFile> files,
                           const TestCertificate& certificate)
    : server_(HttpsServer(certificate)), scheme_("https") {
  Start(std::move(files));
}

void LoopbackSite::Start(std::map<std::string, SiteFile> files) {
  // A server that could not be set up leaves port_ at 0 and no thread, so ok() is false and the
  // destructor has nothing to stop.
  if (!server_->is_valid()) return;
  // A kept-alive connection would hold stop() until its read times out.
  server_->set_keep_alive_max_count(1);
  // The handler runs on the server's threads, hence the lock around the log. The files map is
  // moved into the lambda, which owns it for as long as the server keeps the handler.
  server_->Get(".*", [this, files = std::move(files)](
                         const httplib::Request& request,
                         httplib::Response& response) {
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(
          {request.target, {request.headers.begin(), request.headers.end()}});
    }
    // A file may be served for one query alone: "/path?query" before "/path".
    auto found = files.find(request.target);
    // request.path is the decoded path without the query, so a target "/a%20b?x" with no entry of
    // its own falls back to the key "/a b".
    if (found == files.end()) found = files.find(request.path);
    if (found == files.end()) {
      response.status = 404;
      response.set_content("<h1>404 Not Found</h1>", "text/html");
      return;
    }
    response.set_content(found->second.body, found->second.contentType.c_str());
  });
  const int port = server_->bind_to_any_port("127.0.0.1");
  if (port <= 0) return;
  // thread_ becomes joinable only here, and that is what the destructor checks before it calls
  // stop().
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() before the server runs would leave it running for ever.
  if (WaitFor([this] { return server_->is_running(); },
              std::chrono::seconds(10), std::chrono::milliseconds(1))) {
    port_ = port;
  }
}

LoopbackSite::~LoopbackSite() {
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
}

std::string LoopbackSite::host() const {
  return "127.0.0.1:" + std::to_string(port_);
}

std::string LoopbackSite::url(std::string_view pathAndQuery) const {
  return scheme_ + "://" + host() + std::string(pathAndQuery);
}

std::vector<SiteRequest> LoopbackSite::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

}  // namespace modian::test
