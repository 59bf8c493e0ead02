// What FindCharacter knows of a character, from the data compiled in, and
// what it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/characters/characters.h"

namespace modian {
namespace {

using Texts = std::vector<std::string>;

// A test name for a character: its UTF-8 bytes in hexadecimal.
std::string HexBytes(std::string_view text) {
  std::string hex;
  for (const char c : text) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    hex += kDigits[static_cast<unsigned char>(c) >> 4];
    hex += kDigits[static_cast<unsigned char>(c) & 0xF];
  }
  return hex;
}

struct KnownCase {
  const char* character;
  Texts readings;
  const char* radical;
  int strokeCount;
  Texts simplified;
  Texts traditional;
  bool hasStrokeOrder;
};

class KnownCharacter : public ::testing::TestWithParam<KnownCase> {};

TEST_P(KnownCharacter, HasItsFacts) {
  const KnownCase& want = GetParam();
  const auto entry = FindCharacter(want.character);
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->character, want.character);
  EXPECT_EQ(entry->readings, want.readings);
  EXPECT_EQ(entry->radical, want.radical);
  EXPECT_EQ(entry->strokeCount, want.strokeCount);
  EXPECT_EQ(entry->simplified, want.simplified);
  EXPECT_EQ(entry->traditional, want.traditional);
  EXPECT_EQ(!entry->strokeOrder.empty(), want.hasStrokeOrder);
}

INSTANTIATE_TEST_SUITE_P(
    Unihan, KnownCharacter,
    ::testing::Values(
        KnownCase{"春", {"chūn", "chǔn"}, "日", 9, {}, {}, true},
        KnownCase{"龍", {"lóng", "máng"}, "龍", 16, {"龙"}, {}, true},
        // The simplified radical form 212' is a radical of its own.
        KnownCase{"龙", {"lóng"}, "龙", 5, {}, {"龍"}, true},
        KnownCase{"齉", {"nàng"}, "鼻", 36, {}, {}, false},
        // kMandarin's reading first, then kHanyuPinyin's others in order.
        KnownCase{"行", {"xíng", "háng", "xìng", "hàng", "héng"}, "行", 6, {}, {}, true},
        // Unihan names 干 among its own counterparts.
        KnownCase{"干", {"gàn", "gān", "àn"}, "干", 3, {}, {"乾", "幹"}, true},
        // Four UTF-8 bytes.
        KnownCase{"𠀀", {"hē"}, "一", 2, {}, {}, false},
        // The first and the last code point known: a radical form with a
        // stroke record only, and U+323AF with Unihan facts only.
        KnownCase{"⺀", {}, "", 0, {}, {}, true},
        KnownCase{"\U000323AF", {}, "龠", 23, {}, {}, false}),
    [](const auto& info) { return HexBytes(info.param.character); });

TEST(KnownCharacter, ReadingsAreNeverRepeated) {
  for (const char* character : {"行", "干", "龍", "长", "还", "了"}) {
    const auto entry = FindCharacter(character);
    ASSERT_TRUE(entry.has_value()) << character;
    Texts sorted = entry->readings;
    std::ranges::sort(sorted);
    EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << character;
  }
}

struct UnknownCase {
  const char* name;
  std::string input;
};

class UnknownInput : public ::testing::TestWithParam<UnknownCase> {};

TEST_P(UnknownInput, FindsNothing) {
  EXPECT_EQ(FindCharacter(GetParam().input), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    NotOneKnownCharacter, UnknownInput,
    ::testing::Values(UnknownCase{"RomanNumeral", "Ⅻ"},
                      UnknownCase{"Empty", ""},
                      UnknownCase{"TwoCharacters", "春天"},
                      UnknownCase{"Latin", "a"},
                      UnknownCase{"Nul", std::string(1, '\0')},
                      UnknownCase{"CutShort", "\xE6\x98"},
                      UnknownCase{"TrailingByte", "\xE6\x98\xA5\x80"},
                      UnknownCase{"Overlong", "\xF0\x86\x98\xA5"},
                      UnknownCase{"Surrogate", "\xED\xA0\x80"},
                      UnknownCase{"AboveUnicode", "\xF4\x90\x80\x80"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace modian
