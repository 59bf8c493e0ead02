// What a request may cost against loopback servers: the body that a request
// object keeps is capped, and a site that trickles cannot hold a request past
// twice its time-out.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "tests/support/raw_http_server.h"
#include "web/request_page.h"

namespace modian {
namespace {

using test::HttpResponse;
using test::RawHandler;
using test::RawHttpServer;
using test::RawRequest;
using test::Reply;

enum class Framing { kContentLength, kUntilClose, kChunked };

std::string ResponseWith(Framing framing, const std::string& body) {
  switch (framing) {
    case Framing::kContentLength:
      return HttpResponse("HTTP/1.1 200 OK", "", body);
    case Framing::kUntilClose:
      return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body;
    case Framing::kChunked: {
      std::string chunked =
          "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
      constexpr std::size_t kChunk = 300;
      for (std::size_t at = 0; at < body.size(); at += kChunk) {
        const std::string part = body.substr(at, kChunk);
        char size[16];
        std::snprintf(size, sizeof size, "%zx\r\n", part.size());
        chunked += size + part + "\r\n";
      }
      return chunked + "0\r\n\r\n";
    }
  }
  return {};
}

TEST(RequestBodyLimit, BodyUpToTheLimitIsKeptALongerOneFailsTheRequest) {
  constexpr std::size_t kLimit = 1000;
  struct Case {
    const char* name;
    Framing framing;
    std::size_t limit;
    std::size_t size;
    bool kept;
  };
  const Case cases[] = {
      {"announced, at the limit", Framing::kContentLength, kLimit, kLimit, true},
      {"announced, one byte over", Framing::kContentLength, kLimit, kLimit + 1,
       false},
      {"until close, at the limit", Framing::kUntilClose, kLimit, kLimit, true},
      {"until close, one byte over", Framing::kUntilClose, kLimit, kLimit + 1,
       false},
      {"chunked, at the limit", Framing::kChunked, kLimit, kLimit, true},
      {"chunked, one byte over", Framing::kChunked, kLimit, kLimit + 1, false},
      {"no limit by default", Framing::kUntilClose, kNoBodyLimit, 17u << 20,
       true},
  };
  for (const Case& c : cases) {
    const std::string body(c.size, 'b');
    const std::string response = ResponseWith(c.framing, body);
    RawHttpServer server(
        [&](const RawRequest&) { return Reply{{{0, response}}}; });
    AnsiText headers = "old";
    int status = -1;
    const std::size_t limit = c.limit;
    const ByteBlock got = RequestPage(
        server.Url("/"), {.responseHeaders = &headers, .statusCode = &status},
        [limit] { return CreateRequestObject(limit); });
    EXPECT_EQ(got.size(), c.kept ? c.size : 0) << c.name;
    EXPECT_EQ(status, c.kept ? 200 : 0) << c.name;
    EXPECT_EQ(headers.empty(), !c.kept) << c.name;
  }
}

// `head`, then thirty times `piece` a quarter of a second apart, then `tail`.
Reply Trickling(const std::string& head, const std::string& piece,
                const std::string& tail) {
  Reply reply{{{0, head}}};
  reply.steps.insert(reply.steps.end(), 30, {250, piece});
  reply.steps.push_back({0, tail});
  return reply;
}

TEST(RequestDeadline, TricklingSiteIsCutOffAtTwiceTheTimeOut) {
  constexpr int kTimeoutSeconds = 1;
  struct Case {
    const char* name;
    RawHandler handler;
  };
  // Every pause is shorter than the time-out, and each site would finish
  // with a whole response after about eight seconds.
  const Case cases[] = {
      {"a byte of the body at a time",
       [](const RawRequest&) {
         return Trickling("HTTP/1.1 200 OK\r\nContent-Length: 30\r\n\r\n",
                          "x", "");
       }},
      {"a header line at a time",
       [](const RawRequest&) {
         return Trickling("HTTP/1.1 200 OK\r\n", "X-Slow: 1\r\n",
                          "Content-Length: 0\r\n\r\n");
       }},
      {"redirects that each take a while",
       [](const RawRequest& request) {
         const int hop = request.head[5] - '0';
         if (hop == 9) {
           return Reply{{{700, HttpResponse("HTTP/1.1 200 OK", "", "late")}}};
         }
         return Reply{{{700, HttpResponse("HTTP/1.1 302 Found",
                                          "Location: /" +
                                              std::to_string(hop + 1) + "\r\n",
                                          "")}}};
       }},
  };
  for (const Case& c : cases) {
    RawHttpServer server(c.handler);
    int status = -1;
    const auto start = std::chrono::steady_clock::now();
    const ByteBlock body = RequestPage(
        server.Url("/0"),
        {.statusCode = &status, .timeoutSeconds = kTimeoutSeconds});
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(body.empty()) << c.name;
    EXPECT_EQ(status, 0) << c.name;
    EXPECT_LT(took, std::chrono::milliseconds(2 * kTimeoutSeconds * 1000 + 1500))
        << c.name;
  }
}

}  // namespace
}  // namespace modian
