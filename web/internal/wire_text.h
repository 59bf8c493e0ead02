// The request object's pure text work on the wire: which names and values
// may go out, how the address is sent, and how a response's lines are read.
#pragma once

#include <string>
#include <string_view>

#include "text/types.h"

namespace modian {

// Whether `text` is an RFC 9110 token, as a method or a header name must be;
// false for the empty text.
[[nodiscard]] bool IsToken(std::string_view text);

// Whether `text` holds a control byte other than the tab (0x00-0x1F, 0x7F),
// a line break among them.
[[nodiscard]] bool HasLineBreakOrControl(std::string_view text);

// The GBK address, up to its first zero byte, as UTF-8 bytes with spaces and
// bytes past 0x7F percent-encoded, as a browser sends it; empty when it holds
// a control byte.
[[nodiscard]] std::string WireUrl(std::string_view gbkUrl);

// `value` without the spaces and tabs around it; empty when it holds nothing
// else.
[[nodiscard]] std::string WithoutBlanks(std::string_view value);

// Received UTF-8 bytes as GBK text, each zero byte (which would end the text
// early) turned into "?".
[[nodiscard]] AnsiText ReceivedText(std::string_view bytes);

// `line` without the CR and LF bytes at its end.
[[nodiscard]] std::string_view WithoutLineEnd(std::string_view line);

// The code in a status line such as "HTTP/1.1 301 Moved"; 0 when the three
// bytes after its first space are not all digits.
[[nodiscard]] int StatusCodeIn(std::string_view statusLine);

}  // namespace modian
