// The radical index: radicals by the strokes of the form a child looks for,
// characters by remaining strokes with the common ones first, built from a
// small set of facts and from the data compiled in; and the JSON the 查字
// page reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/characters/finder_json.h"
#include "app/characters/radical_index.h"
#include "app/characters/stroke_medians.h"

namespace modian {
namespace {

using Characters = std::vector<char32_t>;

// Tabs between fields, as pack_radicals.mjs writes them. GB 2312 codes: row
// 16 to 55 is level 1, 56 to 87 level 2.
constexpr std::string_view kFacts =
    "R\t85\t水\t4\n"
    "R\t149'\t讠\t2\n"
    "R\t149\t言\t7\n"
    "R\t96\t玉\t5\n"
    "R\t18\t刀\t2\n"
    "R\t9\t人\t2\n"
    "R\t30\t口\t3\n"
    "C\t泸\t85\t5\t7315\n"
    "C\t泃\t85\t5\t\n"
    "C\t河\t85\t5\t2651\n"
    "C\t沰\t85\t5\t\n"
    "C\t沽\t85\t5\t2524\n"
    "C\t江\t85\t3\t2913\n"
    "C\t玩\t96\t4\t4588\n"
    "C\t王\t96\t-1\t4585\n"
    "C\t说\t149'\t7\t4321\n"
    "C\t說\t149\t7\t\n"
    "C\t到\t18\t6\t2176\n"
    "C\t你\t9\t5\t3668\n"
    // Left out: a radical without a line, a count that is no number, two
    // characters in one field, a line short of a field.
    "C\t叫\t999\t2\t3022\n"
    "C\t汁\t85\tx\t\n"
    "C\t汀汉\t85\t2\t\n"
    "C\t池\t85\t3\n";

TEST(RadicalIndexTest, RadicalsByTheStrokesOfTheFormAChildKnowsThenByNumber) {
  const RadicalIndex index(kFacts);
  std::vector<std::string> seen;
  for (const Radical& radical : index.Radicals()) {
    std::string forms;
    for (const std::string& form : radical.forms) forms += form;
    seen.push_back(radical.number + " " + forms + " " + std::to_string(radical.strokes));
  }
  // 口 holds no character; 氵 counts 3 strokes where 水 counts 4, 王 4 where 玉 5.
  const std::vector<std::string> want = {"9 亻人 2",   "18 刂刀 2", "149' 讠 2",
                                         "85 氵水 3",  "96 王玉 4", "149 言 7"};
  EXPECT_EQ(seen, want);
}

struct GroupsCase {
  std::string_view number;
  std::map<int, Characters> want;  // remaining strokes -> characters in order
};

class RadicalGroupsTest : public testing::TestWithParam<GroupsCase> {};

TEST_P(RadicalGroupsTest, CharactersByRemainingStrokesCommonFirst) {
  const RadicalIndex index(kFacts);
  std::map<int, Characters> seen;
  for (const StrokeGroup& group : index.CharactersUnder(GetParam().number)) {
    EXPECT_FALSE(group.characters.empty());
    EXPECT_TRUE(seen.emplace(group.remainingStrokes, group.characters).second);
  }
  EXPECT_EQ(seen, GetParam().want) << GetParam().number;
}

INSTANTIATE_TEST_SUITE_P(
    Facts, RadicalGroupsTest,
    testing::Values(
        // Level 1 by GB code (沽 2524, 河 2651), level 2 (泸), then the rest
        // by code point (沰 U+6CB0, 泃 U+6CC3).
        GroupsCase{"85", {{3, {U'江'}}, {5, {U'沽', U'河', U'泸', U'沰', U'泃'}}}},
        // 王 has one stroke fewer than 玉.
        GroupsCase{"96", {{0, {U'王'}}, {4, {U'玩'}}}},
        GroupsCase{"149'", {{7, {U'说'}}}},
        GroupsCase{"149", {{7, {U'說'}}}},
        GroupsCase{"30", {}},
        GroupsCase{"999", {}},
        GroupsCase{"", {}},
        GroupsCase{"85'", {}}));

TEST(RadicalIndexTest, EmptyOrForeignTextGivesAnEmptyIndex) {
  for (const std::string_view facts : {"", "\n\n", "R\t85\n", "河\t85\t5\n"}) {
    const RadicalIndex index(facts);
    EXPECT_TRUE(index.Radicals().empty()) << facts;
    EXPECT_TRUE(index.CharactersUnder("85").empty()) << facts;
  }
}

struct BundledCase {
  std::string_view number;
  int remainingStrokes;
  char32_t character;
};

class BundledIndexTest : public testing::TestWithParam<BundledCase> {};

TEST_P(BundledIndexTest, HoldsTheCharacterUnderItsRemainingStrokes) {
  const BundledCase& want = GetParam();
  const auto groups = BundledRadicalIndex().CharactersUnder(want.number);
  const auto group = std::ranges::find(groups, want.remainingStrokes,
                                       &StrokeGroup::remainingStrokes);
  ASSERT_NE(group, groups.end()) << want.number << " " << want.remainingStrokes;
  EXPECT_NE(std::ranges::find(group->characters, want.character), group->characters.end())
      << want.number << " " << want.remainingStrokes;
}

INSTANTIATE_TEST_SUITE_P(
    Bundled, BundledIndexTest,
    testing::Values(BundledCase{"85", 5, U'河'}, BundledCase{"149'", 7, U'说'},
                    BundledCase{"149", 7, U'說'}, BundledCase{"9", 5, U'住'},
                    BundledCase{"64", 2, U'打'}, BundledCase{"140", 4, U'花'},
                    BundledCase{"167'", 6, U'银'}, BundledCase{"96", 0, U'王'},
                    BundledCase{"162", 4, U'还'}, BundledCase{"72", 5, U'春'}));

TEST(BundledIndexTest, TheCommonCharacterComesFirstUnderItsStrokes) {
  // 河 is in GB 2312 level 1, 泸 in level 2.
  const auto groups = BundledRadicalIndex().CharactersUnder("85");
  const auto five = std::ranges::find(groups, 5, &StrokeGroup::remainingStrokes);
  ASSERT_NE(five, groups.end());
  const auto he = std::ranges::find(five->characters, U'河');
  const auto rare = std::ranges::find(five->characters, U'泸');
  ASSERT_NE(he, five->characters.end());
  ASSERT_NE(rare, five->characters.end());
  EXPECT_LT(he, rare);
}

TEST(BundledIndexTest, RadicalsShowTheFormsAChildKnows) {
  std::map<std::string, const Radical*> byNumber;
  for (const Radical& radical : BundledRadicalIndex().Radicals()) {
    byNumber[radical.number] = &radical;
  }
  const struct {
    const char* number;
    std::vector<std::string> forms;
    int strokes;
  } cases[] = {
      {"85", {"氵", "水"}, 3},  {"9", {"亻", "人"}, 2},   {"64", {"扌", "手"}, 3},
      {"61", {"忄", "心"}, 3},  {"140", {"艹", "艸"}, 3}, {"149'", {"讠"}, 2},
      {"167'", {"钅"}, 5},      {"162", {"辶", "辵"}, 3}, {"170", {"阝", "阜"}, 2},
      {"120'", {"纟"}, 3},      {"72", {"日"}, 4},
  };
  for (const auto& want : cases) {
    ASSERT_TRUE(byNumber.contains(want.number)) << want.number;
    EXPECT_EQ(byNumber[want.number]->forms, want.forms) << want.number;
    EXPECT_EQ(byNumber[want.number]->strokes, want.strokes) << want.number;
  }
  // 90' (丬) has no character of the stroke data under it.
  EXPECT_FALSE(byNumber.contains("90'"));
}

TEST(BundledIndexTest, EveryIdeographWithStrokesIsReachableOnce) {
  // The radical shapes of U+2E80 to U+2EFF (⺮, ⻊ …) have stroke data but no
  // radical-stroke value of their own; every unified ideograph has both.
  std::map<char32_t, int> reached;
  for (const Radical& radical : BundledRadicalIndex().Radicals()) {
    for (const StrokeGroup& group : BundledRadicalIndex().CharactersUnder(radical.number)) {
      for (const char32_t character : group.characters) ++reached[character];
    }
  }
  std::size_t ideographs = 0;
  for (const char32_t character : CharactersWithStrokes()) {
    if (character < 0x3400) continue;
    ++ideographs;
    EXPECT_EQ(reached[character], 1) << "U+" << std::hex << static_cast<unsigned>(character);
  }
  EXPECT_EQ(reached.size(), ideographs);
  EXPECT_GT(ideographs, 9000u);
}

TEST(FinderJsonTest, RadicalsAsThePageReadsThem) {
  const Radical radicals[] = {{"85", {"氵", "水"}, 3}, {"149'", {"讠"}, 2}};
  EXPECT_EQ(RadicalsJson(radicals),
            R"([{"number":"85","forms":["氵","水"],"strokes":3},)"
            R"({"number":"149'","forms":["讠"],"strokes":2}])");
  EXPECT_EQ(RadicalsJson({}), "[]");
}

TEST(FinderJsonTest, GroupsAndCharacterListsAsThePageReadsThem) {
  const StrokeGroup groups[] = {{3, {U'江'}}, {5, {U'河', U'沽'}}};
  EXPECT_EQ(StrokeGroupsJson(groups),
            R"([{"strokes":3,"characters":["江"]},{"strokes":5,"characters":["河","沽"]}])");
  EXPECT_EQ(StrokeGroupsJson({}), "[]");
  const char32_t candidates[] = {U'春', U'"', U'𠀀'};
  EXPECT_EQ(CharacterListJson(candidates), R"(["春","\"","𠀀"])");
  EXPECT_EQ(CharacterListJson({}), "[]");
}

}  // namespace
}  // namespace modian
