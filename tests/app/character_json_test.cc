// CharacterJson read back by a JSON parser: every field, escapes, the stroke
// record or null, the stroke names and the words by reading.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <string>
#include <vector>

#include "app/characters/characters.h"

namespace modian {
namespace {

// Records a non-fatal failure on a parse error or a non-object, then still returns the object,
// which may be empty, so the field checks that follow show what differs.
QJsonObject Parsed(const std::string& json) {
  QJsonParseError error;
  const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
  EXPECT_TRUE(document.isObject()) << json;
  return document.object();
}

// Turns UTF-8 strings into a JSON array of strings, keeping their order; this is the form expected
// for readings, simplified, traditional and strokeNames.
QJsonArray Strings(const std::vector<std::string>& texts) {
  QJsonArray array;
  for (const auto& text : texts) array.append(QString::fromStdString(text));
  return array;
}

// Each reading group becomes an object with "reading" and "words", in the order of entry.words.
QJsonArray WordGroups(const std::vector<WordsOfReading>& groups) {
  QJsonArray array;
  for (const auto& group : groups) {
    array.append(QJsonObject{{"reading", QString::fromStdString(group.reading)},
                             {"words", Strings(group.words)}});
  }
  return array;
}

// The object CharacterJson should give for `entry`, but for strokeOrder.
void ExpectFields(const QJsonObject& json, const CharacterEntry& entry) {
  // QJsonObject::keys comes back sorted, so this checks the exact set of nine keys, with none
  // missing or extra, whatever order CharacterJson writes them in.
  EXPECT_EQ(QStringList(json.keys()),
            QStringList({"character", "radical", "readings", "simplified", "strokeCount",
                         "strokeNames", "strokeOrder", "traditional", "words"}));
  EXPECT_EQ(json["strokeNames"], Strings(entry.strokeNames));
  EXPECT_EQ(json["words"], WordGroups(entry.words));
  EXPECT_EQ(json["character"], QString::fromStdString(entry.character));
  EXPECT_EQ(json["readings"], Strings(entry.readings));
  EXPECT_EQ(json["radical"], QString::fromStdString(entry.radical));
  EXPECT_EQ(json["strokeCount"], entry.strokeCount);
  EXPECT_EQ(json["simplified"], Strings(entry.simplified));
  EXPECT_EQ(json["traditional"], Strings(entry.traditional));
}

// The parse succeeds and every field reads back equal only if each quote, backslash, control
// character, NUL, DEL and non-ASCII text was written so that a JSON parser gets the same bytes
// back.
TEST(CharacterJson, EscapesWhatJsonStringsCannotHoldAsIs) {
  CharacterEntry entry;
  entry.character = "\"";
  // The length 9 keeps the NUL inside the string: n, u, l, NUL, u, n, i, t, 0x1f.
  entry.readings = {"back\\slash", "line\nbreak", "tab\tcarriage\rreturn",
                    std::string("nul\0unit\x1f", 9), "feed\f\bspace", "</script>", "春"};
  entry.radical = "\x01";
  entry.strokeCount = 36;
  entry.simplified = {"\x7f"};
  entry.traditional = {"龍", "\"\\\""};
  entry.strokeNames = {"横", "\n"};
  entry.words = {{"zh\"ǎng", {"长\\大", "成长"}}, {"cháng", {"\t"}}};

  const auto json = Parsed(CharacterJson(entry));
  ExpectFields(json, entry);
  // strokeOrder is left empty on this hand-built entry, and an empty record must come out as JSON
  // null rather than an empty string.
  EXPECT_TRUE(json["strokeOrder"].isNull());
}

TEST(CharacterJson, AnEntryWithoutStrokeOrderHasNull) {
  const auto entry = FindCharacter("齉");
  ASSERT_TRUE(entry.has_value());
  const std::string json = CharacterJson(*entry);
  // The exact text pins the key order, the compact form with no spaces, the empty arrays and null
  // for a character without a stroke record.
  EXPECT_EQ(json,
            "{\"character\":\"齉\",\"readings\":[\"nàng\"],\"radical\":\"鼻\","
            "\"strokeCount\":36,\"simplified\":[],\"traditional\":[],\"strokeOrder\":null,"
            "\"strokeNames\":[],\"words\":[]}");
}

TEST(CharacterJson, CarriesTheStrokeRecordAsAnObject) {
  // Covers a traditional form, its simplified counterpart and a radical form.
  for (const char* character : {"春", "龍", "龙", "⺀"}) {
    const auto entry = FindCharacter(character);
    ASSERT_TRUE(entry.has_value()) << character;
    const auto json = Parsed(CharacterJson(*entry));
    ExpectFields(json, *entry);
    // The stored record is JSON text, and it must be embedded as an object equal to it rather than
    // as a quoted string.
    const auto strokeOrder = QJsonDocument::fromJson(QByteArray::fromStdString(entry->strokeOrder));
    ASSERT_TRUE(strokeOrder.isObject()) << character;
    EXPECT_EQ(json["strokeOrder"], strokeOrder.object()) << character;
    EXPECT_FALSE(json["strokeOrder"]["strokes"].toArray().isEmpty()) << character;
    // There is one stroke name per stroke of the record.
    EXPECT_EQ(json["strokeNames"].toArray().size(), json["strokeOrder"]["strokes"].toArray().size())
        << character;
  }
}

TEST(CharacterJson, CarriesTheNamesOfTheStrokesAndTheWordsByReading) {
  const auto entry = FindCharacter("长");
  ASSERT_TRUE(entry.has_value());
  const auto json = Parsed(CharacterJson(*entry));
  EXPECT_EQ(json["strokeNames"], Strings({"撇", "横", "竖提", "捺"}));
  QStringList readings;
  // Only checks that both readings of 长 have a group; the order of the groups and the words inside
  // them are not tested here.
  for (const auto group : json["words"].toArray()) {
    readings << group.toObject()["reading"].toString();
  }
  EXPECT_TRUE(readings.contains(QStringLiteral("cháng")) && readings.contains(QStringLiteral("zhǎng")))
      << readings.join(' ').toStdString();
}

}  // namespace
}  // namespace modian
