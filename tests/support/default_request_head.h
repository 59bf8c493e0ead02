// The request head that RequestPage sends with its default headers.
#pragma once

#include <string>
#include <string_view>

namespace modian::test {

// The head of a default GET of http://`host``target`, which is its own
// Referer: the request line, Host, Accept, Referer, Accept-Language and
// User-Agent, each line ending in CR LF, then the blank line.
std::string DefaultGetHead(std::string_view host, std::string_view target);

}  // namespace modian::test
