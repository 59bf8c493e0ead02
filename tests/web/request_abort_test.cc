// Aborting a request object from another thread: a Send that waits on a
// silent site ends at once, failed, and later Sends fail without a request.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "tests/support/raw_http_server.h"
#include "web/request_object.h"

namespace modian {
namespace {

using namespace std::chrono_literals;
using test::HttpResponse;
using test::RawHttpServer;
using test::RawRequest;
using test::Reply;

TEST(RequestAbort, EndsASendWaitingOnASilentSite) {
  // Answers after a minute, long after the test gives up.
  RawHttpServer server([](const RawRequest&) {
    return Reply{{{60'000, HttpResponse("HTTP/1.1 200 OK", "", "late")}}};
  });
  const std::shared_ptr<RequestObject> request = CreateRequestObject();
  ASSERT_NE(request, nullptr);
  request->Open("GET", server.Url("/silent"));
  std::future<void> sent =
      std::async(std::launch::async, [&] { request->Send(""); });
  while (server.Requests().empty()) std::this_thread::sleep_for(5ms);

  request->Abort();

  ASSERT_EQ(sent.wait_for(10s), std::future_status::ready)
      << "Send went on waiting for the site";
  EXPECT_EQ(request->Status(), 0);
  EXPECT_TRUE(request->ResponseBody().empty());
  EXPECT_TRUE(request->GetAllResponseHeaders().empty());
}

TEST(RequestAbort, LaterSendsFailWithoutARequest) {
  RawHttpServer server([](const RawRequest&) {
    return Reply{{{0, HttpResponse("HTTP/1.1 200 OK", "", "body")}}};
  });
  const std::shared_ptr<RequestObject> request = CreateRequestObject();
  ASSERT_NE(request, nullptr);
  request->Abort();
  request->Open("GET", server.Url("/"));
  request->Send("");
  EXPECT_EQ(request->Status(), 0);
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace modian
