/*
 * Table-driven tests for the ASCII helpers, each case traced with its input.
 */
#include "text/ascii.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace modian {
namespace {

// The cases expect a byte of 0x80 or more to take the next byte with it. So the "a" after 0xB0
// stays lower case, while a high byte at the end leaves the "a" before it free to change.
TEST(AsciiUpper, ChangesOnlyLettersAtCharacterStarts) {
  const struct {
    std::string text;
    std::string want;
  } cases[] = {
      {"", ""},
      {"abcXYZ09", "ABCXYZ09"},
      {"`{@[", "`{@["},
      {"\xB0" "az", "\xB0" "aZ"},
      {"\xE1\xE1", "\xE1\xE1"},
      {"a\xB0", "A\xB0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AsciiUpper(c.text), c.want);
  }
}

// Only A to Z fold: "@" against "`" and "[" against "{" differ by the same 0x20 yet stay unequal.
// Embedded zero bytes are compared, and length counts.
TEST(EqualsIgnoringAsciiCase, FoldsOnlyTheLettersAToZ) {
  const struct {
    std::string a;
    std::string b;
    bool want;
  } cases[] = {
      {"", "", true},
      {"Content-Length", "content-LENGTH", true},
      {"abc", "abcd", false},
      {"@", "`", false},
      {"[", "{", false},
      {"\xC1", "\xE1", false},
      {std::string("a\0b", 3), std::string("A\0B", 3), true},
      {std::string("a\0b", 3), "a", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(EqualsIgnoringAsciiCase(c.a, c.b), c.want);
  }
}

// The byte is read as a signed char, so 0x80 gives -128, 0xB0 gives -80, and an empty string gives
// 0.
TEST(FirstByteCode, ReadsTheFirstByteAsSigned) {
  const struct {
    std::string text;
    int want;
  } cases[] = {
      {"", 0}, {"A", 65}, {"\x7F", 127}, {"\x80", -128}, {"\xB0\xA1", -80},
      {"\xFF", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FirstByteCode(c.text), c.want);
  }
}

// Only the low eight bits count, and a zero result gives "", so 256 gives "", 0x141 gives "A" and
// -1 gives 0xFF.
TEST(ByteToChar, KeepsTheLowEightBits) {
  const struct {
    int code;
    std::string want;
  } cases[] = {
      {0, ""}, {256, ""}, {0x141, "A"}, {65, "A"}, {-1, "\xFF"}, {0xB0, "\xB0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ByteToChar(c.code), c.want);
  }
}

// Negative values appear as their 32-bit two's complement, so -1 gives FFFFFFFF.
TEST(HexDigits, GivesUpperCaseWithoutLeadingZeros) {
  const struct {
    std::int32_t value;
    std::string want;
  } cases[] = {
      {0, "0"},           {10, "A"},          {15, "F"},
      {16, "10"},         {255, "FF"},        {4096, "1000"},
      {-1, "FFFFFFFF"},   {INT_MIN, "80000000"}, {INT_MAX, "7FFFFFFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(HexDigits(c.value), c.want);
  }
}

TEST(SpaceText, MakesNSpaces) {
  EXPECT_EQ(SpaceText(0), "");
  // A negative count gives an empty string, as zero does.
  EXPECT_EQ(SpaceText(-3), "");
  EXPECT_EQ(SpaceText(3), "   ");
}

}  // namespace
}  // namespace modian
