// The words made with a character: grouped by its readings, common ones
// first, no names, enough of the common characters covered, small enough.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/characters/internal/code_points.h"
#include "app/characters/internal/words_blob.h"
#include "app/characters/words.h"
#include "tests/support/common_characters.h"

namespace modian {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Collects each group's reading in the order WordsWith returns the groups, so a test can check
// which readings appear without looking at their words.
std::vector<std::string> Readings(const std::vector<WordsOfReading>& groups) {
  std::vector<std::string> readings;
  for (const auto& group : groups) readings.push_back(group.reading);
  return readings;
}

// Joins every group's words into one list, first group first, so a test can count or search the
// words of all readings of a character together.
std::vector<std::string> AllWords(const std::vector<WordsOfReading>& groups) {
  std::vector<std::string> words;
  for (const auto& group : groups)
    words.insert(words.end(), group.words.begin(), group.words.end());
  return words;
}

struct ReadingsCase {
  std::string character;
  std::vector<std::string> readings;
  std::string wordOfFirst;  // a word of the first reading's group
};

class WordReadingsTest : public testing::TestWithParam<ReadingsCase> {};

TEST_P(WordReadingsTest, GroupsTheWordsByTheCharactersReading) {
  const ReadingsCase& want = GetParam();
  // SoleCodePoint's result is dereferenced at once, so each case's character must be exactly one
  // code point.
  const auto groups = WordsWith(*SoleCodePoint(want.character));
  EXPECT_THAT(Readings(groups), IsSupersetOf(want.readings)) << want.character;
  for (const auto& group : groups)
    EXPECT_FALSE(group.words.empty()) << want.character;
  // Holds the readings seen so far; an insert that returns false means two groups share one
  // reading.
  std::set<std::string> readings;
  for (const auto& group : groups) {
    EXPECT_TRUE(readings.insert(group.reading).second)
        << want.character << group.reading;
  }
  // Checked only after the loops so that the earlier expectations still report on an empty result;
  // front() below needs at least one group.
  ASSERT_FALSE(groups.empty());
  EXPECT_THAT(groups.front().words, Contains(want.wordOfFirst))
      << want.character;
}

INSTANTIATE_TEST_SUITE_P(
    SeveralReadings, WordReadingsTest,
    testing::Values(
        ReadingsCase{"长", {"cháng", "zhǎng"}, "增长"},
        ReadingsCase{"行", {"xíng", "háng"}, "进行"},
        ReadingsCase{"还", {"hái", "huán"}, "还是"},
        ReadingsCase{"着", {"zhe", "zháo"}, "看着"},
        // The tone 一 takes before another is no reading of its own.
        ReadingsCase{"一", {"yī"}, "一个"}));

// For each level-one character, the words of all its readings together number six at most, none
// appears twice, and each holds the character's UTF-8 bytes as a substring.
TEST(WordsTest, AtMostSixWordsEachMadeWithTheCharacter) {
  for (const std::string& character : test::Gb2312LevelOne()) {
    const std::vector<std::string> words =
        AllWords(WordsWith(*SoleCodePoint(character)));
    EXPECT_LE(words.size(), 6u) << character;
    EXPECT_EQ(std::set(words.begin(), words.end()).size(), words.size())
        << character;
    for (const std::string& word : words) {
      EXPECT_NE(word.find(character), std::string::npos)
          << character << ' ' << word;
    }
  }
}

TEST(WordsTest, TheCommonestWordComesFirst) {
  EXPECT_EQ(WordsWith(U'学').front().words.front(), "学生");
  EXPECT_EQ(WordsWith(U'们').front().words.front(), "我们");
}

TEST(WordsTest, NoNamesOfPeopleOrPlaces) {
  EXPECT_THAT(AllWords(WordsWith(U'京')), Not(Contains("北京")));
  EXPECT_THAT(AllWords(WordsWith(U'泽')), Not(Contains("毛泽东")));
  EXPECT_THAT(AllWords(WordsWith(U'海')), Not(Contains("上海")));
  EXPECT_THAT(AllWords(WordsWith(U'京')), Contains("京剧"));
}

TEST(WordsTest, NearlyEveryCommonCharacterHasWords) {
  int withWords = 0;
  for (const std::string& character : test::Gb2312LevelOne()) {
    // The bool from !empty() adds 1 for a character with at least one group and 0 otherwise.
    withWords += !WordsWith(*SoleCodePoint(character)).empty();
  }
  std::cout << "common characters with words: " << withWords << " of 3755\n";
  // The printed count shows how much room is left; this bound lets at most 55 of the 3,755
  // characters have no words.
  EXPECT_GE(withWords, 3700);
}

TEST(WordsTest, ACharacterWithoutWordsHasNone) {
  EXPECT_THAT(WordsWith(U'a'), testing::IsEmpty());
  EXPECT_THAT(WordsWith(U'齉'), testing::IsEmpty());
}

TEST(WordsTest, TheWordsTakeLittleRoom) {
  std::cout << "packed words: " << WordsBlob().size() << " bytes\n";
  // 3u << 20 is 3 × 1,048,576, so the packed words may take up to 3,145,728 bytes.
  EXPECT_LE(WordsBlob().size(), 3u << 20);
}

}  // namespace
}  // namespace modian
