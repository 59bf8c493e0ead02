// The stroke medians packed at build time: every character of
// hanzi-writer-data comes back with its centre lines, turned to y downwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/characters/stroke_medians.h"

namespace modian {
namespace {

// The medians of a hanzi-writer-data file, as StrokeMedians should give them.
std::vector<Median> MediansOfFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  const auto toUnits = [](double value) {
    return std::clamp(static_cast<int>(std::lround(value)), 0, 1024);
  };
  std::vector<Median> medians;
  for (const auto stroke :
       QJsonDocument::fromJson(QByteArray::fromStdString(text))
           .object()["medians"]
           .toArray()) {
    Median& median = medians.emplace_back();
    for (const auto point : stroke.toArray()) {
      const auto xy = point.toArray();
      median.push_back(
          {toUnits(xy[0].toDouble()), toUnits(900 - xy[1].toDouble())});
    }
  }
  return medians;
}

TEST(StrokeMedians, EveryCharacterOfTheDataComesBackWithItsMedians) {
  std::vector<char32_t> inData;
  std::vector<std::string> differing;
  for (const auto& file :
       std::filesystem::directory_iterator(MODIAN_STROKE_DATA_DIR)) {
    const auto& path = file.path();
    if (path.extension() != ".json" || path.filename() == "package.json")
      continue;
    const std::u32string character = path.stem().u32string();
    if (character.size() != 1) continue;
    inData.push_back(character[0]);
    if (StrokeMedians(character[0]) != MediansOfFile(path))
      differing.push_back(path.stem());
  }
  std::ranges::sort(inData);
  EXPECT_THAT(differing, ::testing::IsEmpty());
  EXPECT_EQ(CharactersWithStrokes(), inData);
  EXPECT_EQ(inData.size(), 9574u);
}

TEST(StrokeMedians, StrokeCountsAndCharactersWithoutData) {
  struct Case {
    char32_t codePoint;
    std::size_t strokes;
  };
  for (const auto& [codePoint, strokes] :
       {Case{U'春', 9}, Case{U'一', 1}, Case{U'龍', 16}, Case{U'齉', 0},
        Case{U'A', 0}, Case{0x10FFFF, 0}}) {
    EXPECT_EQ(StrokeMedians(codePoint).size(), strokes)
        << "U+" << std::hex << static_cast<std::uint32_t>(codePoint);
  }
}

// 一 is written rightwards and 丨 downwards; the data's 丨 starts at y 797
// and ends below the em box's baseline, at -9.
TEST(StrokeMedians, YGrowsDownwards) {
  const auto horizontal = StrokeMedians(U'一').at(0);
  EXPECT_LT(horizontal.front().x, horizontal.back().x);
  const auto vertical = StrokeMedians(U'丨').at(0);
  EXPECT_LT(vertical.front().y, vertical.back().y);
  EXPECT_EQ(vertical.front(), (MedianPoint{444, 103}));
  EXPECT_EQ(vertical.back(), (MedianPoint{482, 909}));
}

}  // namespace
}  // namespace modian
