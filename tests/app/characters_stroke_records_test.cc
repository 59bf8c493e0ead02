// Every stroke record of hanzi-writer-data comes back from the packed data as
// the same JSON value.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/characters/characters.h"

namespace modian {
namespace {

// Reads the whole file as bytes. An unreadable file or invalid JSON gives a null document, which
// the test counts as differing.
QJsonDocument ParsedFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  return QJsonDocument::fromJson(QByteArray::fromStdString(text));
}

TEST(StrokeRecords, EveryRecordComesBackUnchanged) {
  std::vector<std::string> checked;
  std::vector<std::string> differing;
  // The files are named after their character, such as 春.json; package.json sits alongside them
  // and is no record.
  for (const auto& file : std::filesystem::directory_iterator(MODIAN_STROKE_DATA_DIR)) {
    const auto& path = file.path();
    if (path.extension() != ".json" || path.filename() == "package.json") continue;
    const std::string character = path.stem().string();
    checked.push_back(character);
    const auto entry = FindCharacter(character);
    const QJsonDocument want = ParsedFile(path);
    // Compared as parsed JSON values, so the whitespace and number layout of the packed text do
    // not matter.
    if (!entry || want.isNull() ||
        QJsonDocument::fromJson(QByteArray::fromStdString(entry->strokeOrder)) != want) {
      differing.push_back(character);
    }
  }
  // Stops a wrong or empty directory from passing with nothing checked; collecting the mismatches
  // reports every one at once.
  ASSERT_THAT(checked, ::testing::Contains("春"));
  EXPECT_THAT(differing, ::testing::IsEmpty());
}

}  // namespace
}  // namespace modian
