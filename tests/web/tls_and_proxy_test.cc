// The libcurl request object over TLS with self-signed certificates made at
// test time, and through a loopback forward proxy that checks Basic
// credentials.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/loopback_site.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/test_certificate.h"
#include "web/request_object.h"
#include "web/request_page.h"

namespace modian {
namespace {

using test::HttpResponse;
using test::LoopbackSite;
using test::MakeSelfSignedCertificate;
using test::RawHttpServer;
using test::RawRequest;
using test::Reply;
using test::TestCertificate;

// What the TLS origin serves.
std::map<std::string, test::SiteFile> SecureFile() {
  return {{"/secure", {"text/plain", "secure"}}};
}

struct Certificates {
  // rightName and expired share the IP name and differ only in the two numbers; wrongName shares
  // rightName's numbers and differs only in its name.
  TestCertificate rightName = MakeSelfSignedCertificate("IP:127.0.0.1", -1, 30);
  TestCertificate wrongName = MakeSelfSignedCertificate("DNS:other.test", -1, 30);
  TestCertificate expired = MakeSelfSignedCertificate("IP:127.0.0.1", -30, -1);
};

const Certificates& TestCertificates() {
  // Made once, on the first call, and shared by every test in this binary; C++ makes that first
  // initialisation thread-safe.
  static const Certificates made;
  return made;
}

TEST(RequestPageTls, SelfSignedServerAnswersThroughTheRoutine) {
  // No ignore flags are given, yet the page is expected, so RequestPage gets through this
  // self-signed certificate on its own.
  LoopbackSite server(SecureFile(), TestCertificates().rightName);
  AnsiText cookies = "a=1";
  int status = 0;
  const ByteBlock body = RequestPage(
      server.url("/secure"), {.cookies = &cookies, .statusCode = &status});
  EXPECT_EQ(std::string(body.begin(), body.end()), "secure");
  EXPECT_EQ(status, 200);
  ASSERT_EQ(server.requests().size(), 1u);
  // The stored cookie reaches the origin unchanged.
  EXPECT_EQ(server.requests()[0].Header("Cookie"), "a=1");
}

TEST(CurlRequestObjectTls, IgnoresOnlyTheCertificateErrorsItIsTold) {
  enum Which { kRightName, kWrongName, kExpired };
  struct Case {
    const char* name;
    Which certificate;
    int flags;
    bool goesThrough;
  };
  // Each row pairs a certificate with an ignore-flag value and whether the request gets through;
  // the fifth adds 0x4 to the all-ignored value.
  const Case cases[] = {
      {"untrusted, nothing ignored", kRightName, 0, false},
      {"untrusted, all ignored", kRightName, 0x3300, true},
      {"untrusted, chain errors ignored", kRightName, 0x2300, true},
      {"untrusted, only the name ignored", kRightName, 0x1000, false},
      {"untrusted, an unknown flag makes the option fail", kRightName,
       0x3300 | 0x4, false},
      {"wrong name, chain errors ignored", kWrongName, 0x2300, false},
      {"wrong name, all ignored", kWrongName, 0x3300, true},
      {"expired, all ignored", kExpired, 0x3300, true},
      {"expired, all but the date ignored", kExpired, 0x1300, false},
  };
  const Certificates& certificates = TestCertificates();
  const TestCertificate* byKind[] = {&certificates.rightName,
                                     &certificates.wrongName,
                                     &certificates.expired};
  for (const Case& c : cases) {
    // A new server per row, so each handshake meets only that row's certificate.
    LoopbackSite server(SecureFile(), *byKind[c.certificate]);
    const std::shared_ptr<RequestObject> request = CreateRequestObject();
    ASSERT_TRUE(request);
    request->SetTimeouts(5000, 5000, 5000, 5000);
    request->Open("GET", server.url("/secure"));
    // Set after Open and before Send in every row.
    request->SetOption(kOptionSslErrorIgnoreFlags, c.flags);
    request->Send(std::string_view());
    // A request that does not get through shows as status 0 and an empty body.
    EXPECT_EQ(request->Status(), c.goesThrough ? 200 : 0) << c.name;
    const ByteBlock body = request->ResponseBody();
    EXPECT_EQ(std::string(body.begin(), body.end()),
              c.goesThrough ? "secure" : "")
        << c.name;
  }
}

// The exact line, CRLF included, that the proxy looks for; the tests also count it and build the
// expected CONNECT head from it.
constexpr char kCredentials[] = "Proxy-Authorization: Basic dXNlcjpwYSBzcw==\r\n";

// A forward proxy that lets through only the user "user" with the password
// "pa ss": plain requests it answers itself, CONNECT it tunnels to `tlsPort`.
RawHttpServer CheckingProxy(int tlsPort) {
  return RawHttpServer([tlsPort](const RawRequest& request) {
    // Checked first, so a CONNECT without these credentials gets the same 407.
    if (request.head.find(kCredentials) == std::string::npos) {
      return Reply{{{0, HttpResponse("HTTP/1.1 407 Proxy Authentication Required",
                                     "Proxy-Authenticate: Basic realm=\"t\"\r\n",
                                     "who are you")}}};
    }
    // rfind at position 0 is a prefix test.
    if (request.head.rfind("CONNECT ", 0) == 0) {
      return Reply{{{0, "HTTP/1.1 200 Connection established\r\n\r\n"}}, tlsPort};
    }
    return Reply{{{0, HttpResponse("HTTP/1.1 200 OK", "", "via proxy")}}};
  });
}

// The -1 and "old" starting values show whether RequestPage overwrote them.
struct ProxyOutcome {
  std::string body;
  int status = -1;
  AnsiText headers = "old";
};

ProxyOutcome ThroughProxy(const RawHttpServer& proxy, const std::string& url,
                          const AnsiText& user, const AnsiText& password,
                          int authMode = 1) {
  AnsiText cookies = "a=1";
  ProxyOutcome outcome;
  const ByteBlock body = RequestPage(
      url, {.cookies = &cookies, .responseHeaders = &outcome.headers,
            .statusCode = &outcome.status,
            .proxy = "127.0.0.1:" + std::to_string(proxy.Port()),
            .timeoutSeconds = 5, .proxyUser = user, .proxyPassword = password,
            .proxyAuthMode = authMode});
  outcome.body.assign(body.begin(), body.end());
  return outcome;
}

TEST(RequestPageProxy, PlainRequestCarriesTheCredentialsOnce) {
  // Port 0 suffices: only a CONNECT uses it.
  RawHttpServer proxy = CheckingProxy(0);
  const ProxyOutcome outcome =
      ThroughProxy(proxy, "http://origin.test/x?q=1", "user", "pa ss");
  EXPECT_EQ(outcome.body, "via proxy");
  EXPECT_EQ(outcome.status, 200);
  ASSERT_EQ(proxy.Requests().size(), 1u);
  const std::string head = proxy.Requests()[0].head;
  // The request line carries the absolute URL, followed right away by Host.
  EXPECT_EQ(head.rfind("GET http://origin.test/x?q=1 HTTP/1.1\r\nHost: origin.test\r\n", 0), 0u)
      << head;
  // find and rfind agree when the line is there once or not at all; the "via proxy" body rules out
  // not at all.
  EXPECT_EQ(head.find(kCredentials), head.rfind(kCredentials)) << head;
  EXPECT_EQ(head.find("Proxy-Connection"), std::string::npos) << head;
  // On a plain request the cookie goes through the proxy, unlike in the CONNECT.
  EXPECT_NE(head.find("\r\nCookie: a=1\r\n"), std::string::npos) << head;
}

TEST(RequestPageProxy, WrongOrMissingCredentialsAreRefusedByTheProxy) {
  RawHttpServer proxy = CheckingProxy(0);
  // One proxy serves all rows; each changes one part of the working user, password and mode 1.
  const struct {
    const char* name;
    AnsiText user, password;
    int mode;
  } cases[] = {
      {"wrong password", "user", "pass", 1},
      {"no user", "", "pa ss", 1},
      {"auth mode 0", "user", "pa ss", 0},
  };
  for (const auto& c : cases) {
    const ProxyOutcome outcome =
        ThroughProxy(proxy, "http://origin.test/", c.user, c.password, c.mode);
    EXPECT_EQ(outcome.status, 407) << c.name;
    // A refused plain request returns the proxy's body as the page.
    EXPECT_EQ(outcome.body, "who are you") << c.name;
  }
}

TEST(RequestPageProxy, HttpsGoesThroughAnAuthenticatedTunnel) {
  LoopbackSite origin(SecureFile(), TestCertificates().rightName);
  // The CONNECT tunnel leads to the origin's port.
  RawHttpServer proxy = CheckingProxy(origin.port());
  const ProxyOutcome outcome =
      ThroughProxy(proxy, origin.url("/secure"), "user", "pa ss");
  EXPECT_EQ(outcome.body, "secure");
  ASSERT_EQ(origin.requests().size(), 1u);
  EXPECT_EQ(origin.requests()[0].Header("Cookie"), "a=1");
  EXPECT_EQ(outcome.status, 200);
  // Only the CONNECT reaches the proxy; the GET travels inside the tunnel to the origin.
  ASSERT_EQ(proxy.Requests().size(), 1u);
  const std::string target = origin.host();
  // Only the proxy's own header goes in the CONNECT: no cookie, no referrer.
  EXPECT_EQ(proxy.Requests()[0].head, "CONNECT " + target + " HTTP/1.1\r\nHost: " +
                                          target + "\r\n" + kCredentials + "\r\n");
}

TEST(RequestPageProxy, RefusedTunnelGivesTheProxysStatusAndHeaders) {
  LoopbackSite origin(SecureFile(), TestCertificates().rightName);
  RawHttpServer proxy = CheckingProxy(origin.port());
  const ProxyOutcome outcome =
      ThroughProxy(proxy, origin.url("/secure"), "user", "wrong");
  EXPECT_EQ(outcome.status, 407);
  // Content-Length 11 is the length of "who are you" (3 + 1 + 3 + 1 + 3); the status line is not
  // among the headers.
  EXPECT_EQ(outcome.headers,
            "Content-Length: 11\r\nConnection: close\r\n"
            "Proxy-Authenticate: Basic realm=\"t\"\r\n\r\n");
  // The proxy's body to a refused CONNECT is not the site's page.
  EXPECT_EQ(outcome.body, "");
}

}  // namespace
}  // namespace modian
