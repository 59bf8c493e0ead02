/*
 * Table-driven checks of the helpers that build and read HTTP wire text: which bytes may appear in
 * tokens and header values, how an address becomes UTF-8 with escapes, how blanks and line ends
 * are trimmed, and how received bytes and status lines are read. Each loop streams the case's text
 * or name into the failure message.
 */
#include "web/internal/wire_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text/gbk.h"

namespace modian {
namespace {

using namespace std::string_view_literals;

// Separators, blanks, high bytes and a zero byte all fail; the sv suffix keeps that zero inside
// the view.
TEST(IsToken, AcceptsOnlyTokenCharacters) {
  const struct {
    std::string_view text;
    bool want;
  } cases[] = {
      {"", false},
      {"GET", true},
      {"X-Custom_1", true},
      {"!#$%&'*+-.^_`|~", true},
      {"Content Type", false},
      {"Host:", false},
      {"a\tb", false},
      {"(x)", false},
      {"\"q\"", false},
      {"a/b", false},
      {"\xB4\xBA", false},
      {"a\0b"sv, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsToken(c.text), c.want) << c.text;
  }
}

// Flagged: CR, LF, zero, 0x1F and 0x7F; bytes 0x80 to 0xFF pass.
TEST(HasLineBreakOrControl, TabIsTheOnlyControlByteAllowed) {
  const struct {
    std::string_view text;
    bool want;
  } cases[] = {
      {"", false},      {"text/html; q=1", false},
      {"a\tb", false},  {"a\r\nInjected: 1", true},
      {"a\nb", true},   {"a\rb", true},
      {"a\0b"sv, true}, {"\x1F", true},
      {"\x7F", true},   {"\x80\xFF", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasLineBreakOrControl(c.text), c.want) << c.text;
  }
}

// The zero-byte row is 13 bytes: 11 of address, the zero, then a newline that is never seen, so no
// refusal; an existing %41 is not escaped again.
TEST(WireUrl, SendsUtf8WithSpacesAndHighBytesEncoded) {
  const struct {
    const char* name;
    AnsiText url;
    std::string want;
  } cases[] = {
      {"empty", "", ""},
      {"plain address unchanged", "http://a.b/c?d=1&e=%41#f",
       "http://a.b/c?d=1&e=%41#f"},
      {"space", "http://a.b/x y", "http://a.b/x%20y"},
      {"GBK character as its UTF-8 bytes", "http://a.b/" + Gbk("春"),
       "http://a.b/%E6%98%A5"},
      {"ends at the first zero byte", AnsiText("http://a.b/\0\n", 13),
       "http://a.b/"},
      {"line break refused", "http://a.b/\r\nX: 1", ""},
      {"tab refused", "http://a.b/\t", ""},
      {"DEL refused", "http://a.b/\x7F", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WireUrl(c.url), c.want) << c.name;
  }
}

// Only the ends are trimmed, and only of space and tab: CR LF stays.
TEST(WithoutBlanks, DropsSpacesAndTabsAroundOnly) {
  const struct {
    std::string_view value;
    std::string want;
  } cases[] = {
      {"", ""},         {" \t ", ""},   {"a", "a"},
      {" a b ", "a b"}, {"\ta\t", "a"}, {"a\r\n", "a\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithoutBlanks(c.value), c.want) << c.value;
  }
}

// The 3-byte std::string keeps the zero byte that becomes '?'.
TEST(ReceivedText, ReadsUtf8AsGbkWithZeroBytesAsQuestionMarks) {
  const struct {
    const char* name;
    std::string bytes;
    AnsiText want;
  } cases[] = {
      {"empty", "", ""},
      {"ASCII", "Server: x", "Server: x"},
      {"UTF-8 character", "\xE6\x98\xA5", Gbk("春")},
      {"zero byte", std::string("a\0b", 3), "a?b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReceivedText(c.bytes), c.want) << c.name;
  }
}

// Any mix of trailing CR and LF goes; an inner CR and a trailing space stay.
TEST(WithoutLineEnd, DropsEveryTrailingCrAndLf) {
  const struct {
    std::string_view line;
    std::string_view want;
  } cases[] = {
      {"", ""},         {"\r\n", ""},       {"a: 1\r\n", "a: 1"},
      {"a\n\r\n", "a"}, {"a\rb\n", "a\rb"}, {"a ", "a "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithoutLineEnd(c.line), c.want) << c.line;
  }
}

// Exactly three digits are read: "3021" gives 302, while two digits or a non-digit give 0.
TEST(StatusCodeIn, ReadsThreeDigitsAfterTheFirstSpace) {
  const struct {
    std::string_view line;
    int want;
  } cases[] = {
      {"HTTP/1.1 301 Moved Permanently", 301},
      {"HTTP/1.1 200", 200},
      {"HTTP/1.0 404 Not Found", 404},
      {"HTTP/1.1 20", 0},
      {"HTTP/1.1 2x0 OK", 0},
      {"HTTP/1.1", 0},
      {"", 0},
      {"HTTP/1.1 3021 Odd", 302},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StatusCodeIn(c.line), c.want) << c.line;
  }
}

}  // namespace
}  // namespace modian
