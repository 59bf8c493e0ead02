// Redirects as a loopback server receives them: the method and body of the
// request after each kind of redirect, and what does not go to another site.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/raw_http_server.h"
#include "web/request_page.h"

namespace modian {
namespace {

using test::HttpResponse;
using test::RawHttpServer;
using test::RawRequest;
using test::Reply;

constexpr int kGet = 0, kPost = 1, kHead = 2, kPut = 3, kDelete = 5;

std::string MethodName(int method) {
  switch (method) {
    case kPost: return "POST";
    case kHead: return "HEAD";
    case kPut: return "PUT";
    case kDelete: return "DELETE";
    default: return "GET";
  }
}

// "/from" answers with a redirect to "/to", which answers "done".
RawHttpServer RedirectingWith(int status) {
  return RawHttpServer([status](const RawRequest& request) {
    if (request.head.find(" /from ") != std::string::npos) {
      return Reply{{{0, HttpResponse("HTTP/1.1 " + std::to_string(status) +
                                         " Redirect",
                                     "Location: /to\r\n", "moved")}}};
    }
    return Reply{{{0, HttpResponse("HTTP/1.1 200 OK", "", "done")}}};
  });
}

TEST(RedirectWire, MethodAndBodyAfterEachKindOfRedirect) {
  struct Case {
    int method;
    int status;
    int wantMethod;
    bool keepsBody;
  };
  const Case cases[] = {
      {kPost, 301, kGet, false},    {kPost, 302, kGet, false},
      {kPost, 303, kGet, false},    {kPost, 307, kPost, true},
      {kPost, 308, kPost, true},    {kPut, 301, kPut, true},
      {kPut, 302, kPut, true},      {kPut, 303, kGet, false},
      {kPut, 307, kPut, true},      {kPut, 308, kPut, true},
      {kDelete, 301, kDelete, true}, {kDelete, 302, kDelete, true},
      {kDelete, 303, kGet, false},  {kDelete, 307, kDelete, true},
      {kDelete, 308, kDelete, true}, {kGet, 301, kGet, true},
      {kGet, 302, kGet, true},      {kGet, 303, kGet, false},
      {kGet, 307, kGet, true},      {kGet, 308, kGet, true},
      {kHead, 301, kHead, true},    {kHead, 302, kHead, true},
      {kHead, 303, kGet, false},    {kHead, 307, kHead, true},
      {kHead, 308, kHead, true},
  };
  for (const Case& c : cases) {
    const std::string name =
        MethodName(c.method) + " after " + std::to_string(c.status);
    const bool withBody = c.method != kGet && c.method != kHead;
    const std::string sent = withBody ? "x=1" : "";
    RawHttpServer server = RedirectingWith(c.status);
    AnsiText headers = "Content-Type: text/plain";
    int status = -1;
    const ByteBlock body = RequestPage(
        server.Url("/from"), {.method = c.method, .bodyText = sent,
                              .headers = &headers, .statusCode = &status,
                              .addDefaultHeaders = false});
    EXPECT_EQ(status, 200) << name;
    EXPECT_EQ(std::string(body.begin(), body.end()),
              MethodName(c.wantMethod) == "HEAD" ? "" : "done")
        << name;
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u) << name;
    EXPECT_EQ(requests[0].head.rfind(MethodName(c.method) + " /from ", 0), 0u)
        << name;
    EXPECT_EQ(requests[0].body, sent) << name;
    const std::string& next = requests[1].head;
    EXPECT_EQ(next.rfind(MethodName(c.wantMethod) + " /to HTTP/1.1\r\n", 0), 0u)
        << name << ": " << next;
    EXPECT_EQ(requests[1].body, c.keepsBody ? sent : "") << name;
    EXPECT_EQ(next.find("Content-Length") != std::string::npos,
              c.keepsBody && withBody)
        << name << ": " << next;
    // The body's type goes with the body.
    EXPECT_EQ(next.find("Content-Type: text/plain") != std::string::npos,
              c.keepsBody)
        << name << ": " << next;
  }
}

TEST(RedirectWire, CredentialsAndCookiesStayWithTheFirstSite) {
  RawHttpServer other([](const RawRequest&) {
    return Reply{{{0, HttpResponse("HTTP/1.1 200 OK", "", "other")}}};
  });
  const std::string otherUrl = other.Url("/to");
  RawHttpServer first([&](const RawRequest& request) {
    const std::string target = request.head.find(" /from ") != std::string::npos
                                   ? "/same"
                                   : otherUrl;
    return Reply{{{0, HttpResponse("HTTP/1.1 302 Found",
                                   "Location: " + target + "\r\n", "")}}};
  });
  AnsiText cookies = "a=1";
  AnsiText headers = "Authorization: Basic eDp5\r\nX-Kept: 1";
  const ByteBlock body = RequestPage(
      first.Url("/from"),
      {.cookies = &cookies, .headers = &headers, .addDefaultHeaders = false});
  EXPECT_EQ(std::string(body.begin(), body.end()), "other");
  const auto firstRequests = first.Requests();
  ASSERT_EQ(firstRequests.size(), 2u);
  for (const RawRequest& request : firstRequests) {
    EXPECT_NE(request.head.find("\r\nCookie: a=1\r\n"), std::string::npos)
        << request.head;
    EXPECT_NE(request.head.find("\r\nAuthorization: Basic eDp5\r\n"),
              std::string::npos)
        << request.head;
  }
  ASSERT_EQ(other.Requests().size(), 1u);
  EXPECT_EQ(other.Requests()[0].head,
            "GET /to HTTP/1.1\r\nHost: 127.0.0.1:" +
                std::to_string(other.Port()) + "\r\nX-Kept: 1\r\n\r\n");
}

}  // namespace
}  // namespace modian
