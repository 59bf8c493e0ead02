// The names of the strokes: held to a table of the standard's names for
// common characters, read from drawn shapes, every stroke of the common
// characters named, and the command-line tool.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/characters/internal/code_points.h"
#include "app/characters/stroke_names.h"
#include "tests/support/common_characters.h"
#include "tests/support/run_tool.h"

namespace modian {
namespace {

// The only names a stroke may be given: the test over the common characters fails on any name
// outside this set.
const std::set<std::string_view> kStandardNames = {
    "横",     "竖",      "撇",       "点",       "捺",         "提",
    "横折",   "横撇",    "横钩",     "竖提",     "竖钩",       "竖折",
    "竖弯",   "竖弯钩",  "撇折",     "撇点",     "斜钩",       "卧钩",
    "弯钩",   "横折钩",  "横折提",   "横折弯",   "横折弯钩",   "横撇弯钩",
    "横斜钩", "横折折",  "横折折撇", "横折折折", "横折折折钩", "竖折撇",
    "竖折折", "竖折折钩"};

// One row of a fixture table, with the character before the tab and its stroke names after it, in
// stroke order.
struct TableRow {
  std::string character;
  std::vector<std::string> names;
};

// A table of tests/fixtures/stroke_names: a character, a tab, its names.
std::vector<TableRow> ReadTable(const std::string& file) {
  // The directory comes from the build. If the file cannot be opened, getline fails at once and
  // the table comes back empty.
  std::ifstream in(std::string(MODIAN_STROKE_NAMES_FIXTURES) + "/" + file);
  std::vector<TableRow> rows;
  for (std::string line; std::getline(in, line);) {
    // Blank lines and lines starting with '#' are skipped, so they never become rows.
    if (line.empty() || line[0] == '#') continue;
    // If a line has no tab, find gives npos: substr(0, npos) takes the whole line as the
    // character, and tab + 1 wraps to 0, so the whole line is also read as names.
    const std::size_t tab = line.find('\t');
    TableRow& row = rows.emplace_back();
    row.character = line.substr(0, tab);
    std::istringstream names(line.substr(tab + 1));
    // Names are split on any whitespace, so "横 竖" gives two names however many spaces or tabs lie
    // between them.
    for (std::string name; names >> name;) row.names.push_back(name);
  }
  return rows;
}

// The string_views from StrokeNames are copied into strings, so EXPECT_EQ can compare them with a
// row's names as whole vectors.
std::vector<std::string> NamesOf(const std::string& character) {
  const std::vector<std::string_view> names =
      StrokeNames(*SoleCodePoint(character));
  return {names.begin(), names.end()};
}

TEST(StrokeNamesTest, CommonCharactersAreNamedAsTheStandardNamesThem) {
  const std::vector<TableRow> table = ReadTable("common.txt");
  // Stops the test if fewer than 150 rows were read, including a missing file, instead of passing
  // over an empty loop.
  ASSERT_GE(table.size(), 150u);
  for (const TableRow& row : table) {
    EXPECT_EQ(NamesOf(row.character), row.names) << row.character;
  }
}

// The names of the characters kept apart were never tuned against: most
// strokes named right shows the reading of shapes carries beyond its table.
TEST(StrokeNamesTest, CharactersKeptApartAreMostlyNamedRight) {
  int strokes = 0, right = 0;
  for (const TableRow& row : ReadTable("held_out.txt")) {
    const std::vector<std::string> names = NamesOf(row.character);
    // Names are compared by position, so a stroke count that differs stops the test rather than
    // scoring shifted names.
    ASSERT_EQ(names.size(), row.names.size()) << row.character;
    for (std::size_t k = 0; k < names.size(); ++k) {
      ++strokes;
      right += names[k] == row.names[k];
    }
  }
  std::cout << "strokes named right, kept apart: " << right << " of " << strokes
            << '\n';
  // Integer division sets the bar at nine in ten. For example, 95 strokes need 95 * 9 / 10 = 85
  // right.
  EXPECT_GE(right, strokes * 9 / 10);
}

TEST(StrokeNamesTest, EveryStrokeOfTheCommonCharactersHasAStandardName) {
  int characters = 0, fromExceptions = 0;
  for (const std::string& character : test::Gb2312LevelOne()) {
    const char32_t codePoint = *SoleCodePoint(character);
    const std::vector<std::string_view> names = StrokeNames(codePoint);
    // Every common character must have names, exactly one for each stroke median it has.
    ASSERT_FALSE(names.empty()) << character;
    ASSERT_EQ(names.size(), StrokeMedians(codePoint).size()) << character;
    for (const std::string_view name : names) {
      EXPECT_TRUE(kStandardNames.contains(name)) << character << ' ' << name;
    }
    ++characters;
    // The value from StrokeNamesFromExceptions is summed and printed for information only; it is
    // never checked.
    fromExceptions += StrokeNamesFromExceptions(codePoint);
  }
  // 3755 is the number of characters in GB2312 level one, so a short or padded list fails here.
  EXPECT_EQ(characters, 3755);
  std::cout << "names from the table of exceptions: " << fromExceptions << '\n';
}

TEST(StrokeNamesTest, ACharacterWithoutStrokeDataHasNoNames) {
  // 'a' has no stroke data, so it gets no names and nothing from the exceptions.
  EXPECT_THAT(StrokeNames(U'a'), testing::IsEmpty());
  EXPECT_EQ(StrokeNamesFromExceptions(U'a'), 0);
}

// Strokes drawn in the data's square (y downwards), with the pen's pause
// before setting off that a hand makes, named by their shape alone.
struct DrawnStroke {
  // Printed when a case fails, to tell the cases apart.
  const char* what;
  Median median;
  std::string_view name;
};

// Each parameter is one drawn stroke with the name its shape alone should get.
class StrokeShapeTest : public testing::TestWithParam<DrawnStroke> {};

TEST_P(StrokeShapeTest, IsNamedByItsShape) {
  EXPECT_EQ(StrokeNameOfShape(GetParam().median), GetParam().name)
      << GetParam().what;
}

// Points lie in the data's square, where y grows downwards. Some pairs differ in one feature:
// (300,300)→(400,420) is 点 but (300,300)→(800,800) is 捺, and (300,300)→(560,580) is 点 until a flat
// foot to (720,560) makes it 捺.
INSTANTIATE_TEST_SUITE_P(
    Drawn, StrokeShapeTest,
    testing::Values(
        DrawnStroke{"level, rising a little",
                    {{100, 500}, {500, 490}, {900, 470}},
                    "横"},
        DrawnStroke{"down, after a pause",
                    {{480, 100}, {520, 140}, {520, 500}, {515, 850}},
                    "竖"},
        DrawnStroke{
            "short and leaning left, no pause", {{300, 300}, {260, 480}}, "点"},
        DrawnStroke{"short, down and right", {{300, 300}, {400, 420}}, "点"},
        DrawnStroke{"long, down and right", {{300, 300}, {800, 800}}, "捺"},
        DrawnStroke{
            "down and right without a foot", {{300, 300}, {560, 580}}, "点"},
        DrawnStroke{"down and right, then a flat foot",
                    {{300, 300}, {520, 540}, {720, 560}},
                    "捺"},
        DrawnStroke{
            "laid flat, falling to the right", {{200, 400}, {600, 520}}, "捺"},
        DrawnStroke{
            "down and left", {{600, 200}, {500, 450}, {250, 750}}, "撇"},
        DrawnStroke{"up and right, steep", {{150, 700}, {450, 520}}, "提"},
        DrawnStroke{
            "across, then down", {{200, 200}, {750, 180}, {760, 750}}, "横折"},
        DrawnStroke{"across, then a long sweep left",
                    {{200, 200}, {700, 180}, {300, 700}},
                    "横撇"},
        DrawnStroke{"across, a short flick down-left",
                    {{200, 300}, {500, 290}, {800, 280}, {730, 360}},
                    "横钩"},
        DrawnStroke{"down, a flick up-left",
                    {{500, 100}, {540, 140}, {540, 800}, {420, 740}},
                    "竖钩"},
        DrawnStroke{"down, then across",
                    {{300, 150}, {340, 190}, {330, 750}, {850, 760}},
                    "竖折"},
        DrawnStroke{"down, then up and right",
                    {{300, 150}, {340, 190}, {330, 750}, {500, 620}},
                    "竖提"},
        DrawnStroke{"down, across, a flick up",
                    {{300, 150},
                     {340, 190},
                     {330, 700},
                     {400, 790},
                     {850, 800},
                     {870, 640}},
                    "竖弯钩"},
        DrawnStroke{"across, down, a flick up-left",
                    {{200, 200}, {750, 180}, {740, 800}, {640, 750}},
                    "横折钩"},
        DrawnStroke{"down-left, then up-right",
                    {{450, 150}, {250, 450}, {600, 400}},
                    "撇折"},
        DrawnStroke{"down-left, then down-right",
                    {{450, 150}, {300, 450}, {700, 800}},
                    "撇点"},
        DrawnStroke{"slanting down-right, a flick up",
                    {{300, 100}, {600, 500}, {850, 850}, {870, 700}},
                    "斜钩"}));

TEST(StrokeNamesToolTest, NamesTheCharactersOfItsArguments) {
  // Each character of each argument gets its own line: character, tab, names. "小a" gives two
  // lines, and 'a' has nothing after its tab.
  EXPECT_EQ(test::RunTool({MODIAN_STROKE_NAMES_TOOL, "王", "小a"}),
            "王\t横 横 竖 横\n小\t竖钩 点 点\na\t\n");
}

TEST(StrokeNamesToolTest, NamesTheCharactersOfItsInputLines) {
  // The blank input line gives no output, and the "\r" of "心\r\n" is not named as a character.
  EXPECT_EQ(test::RunToolWithInput({MODIAN_STROKE_NAMES_TOOL}, "人\n\n心\r\n"),
            "人\t撇 捺\n心\t点 卧钩 点 点\n");
}

}  // namespace
}  // namespace modian
