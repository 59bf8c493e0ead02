/*
 * Builds the exact bytes of a default GET head, for tests to compare with what a server received.
 */
#include "tests/support/default_request_head.h"

namespace modian::test {

std::string DefaultGetHead(std::string_view host, std::string_view target) {
  const std::string url = "http://" + std::string(host) + std::string(target);
  return "GET " + std::string(target) + " HTTP/1.1\r\n" +
         "Host: " + std::string(host) + "\r\n" +
         "Accept: */*\r\n"
         "Referer: " + url + "\r\n" +
         "Accept-Language: zh-cn\r\n"
         "User-Agent: Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)\r\n"
         "\r\n";
}

}  // namespace modian::test
