// What the 查字 page hands the program and what it gets back: candidates
// only for well-formed ink within the limits, the radical index as JSON, and
// a choice only of exactly one printable character.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include "app/characters/ink.h"
#include "app/qt/pages/finder_answers.h"
#include "app/qt/pages/finder_choice.h"

namespace modian::test {
namespace {

// Failure messages show at most the first 200 bytes of the answer.
QJsonArray AsArray(const QByteArray& json) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << json.left(200).toStdString();
  EXPECT_TRUE(document.isArray()) << json.left(200).toStdString();
  return document.array();
}

// `strokes` strokes of `points` points each, on a diagonal.
QString Ink(int strokes, int points) {
  // Strokes are joined by ';' and numbers by ','; each value is taken mod 300. For example, Ink(2,
  // 2) gives "0,0,1,1;0,7,1,8", since the second stroke's y starts at 7.
  QStringList strokeTexts;
  for (int s = 0; s < strokes; ++s) {
    QStringList numbers;
    for (int p = 0; p < points; ++p) {
      numbers << QString::number(p % 300) << QString::number((p + s * 7) % 300);
    }
    strokeTexts << numbers.join(u',');
  }
  return strokeTexts.join(u';');
}

QUrlQuery InkQuery(const QString& ink) {
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("ink"), ink);
  return query;
}

struct RefusedCase {
  const char* name;
  QString query;  // as the page's URL carries it
};

void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

class RefusedInkTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedInkTest, AnswersAnEmptyList) {
  // A refusal is the exact text "[]", not an error.
  EXPECT_EQ(CandidatesAnswer(QUrlQuery(GetParam().query)), "[]") << GetParam().name;
}

// %2C is a comma and %3B a semicolon. OddCount gives three numbers that make no x,y pair, and
// EmptyStroke puts nothing between two semicolons. The last two cases go one past kMaxInkStrokes
// and kMaxInkPointsPerStroke.
INSTANTIATE_TEST_SUITE_P(
    Finder, RefusedInkTest,
    testing::Values(
        RefusedCase{"NoInkItem", ""},
        RefusedCase{"EmptyInk", "ink="},
        RefusedCase{"OddCount", "ink=10%2C20%2C30"},
        RefusedCase{"Letters", "ink=a%2Cb"},
        RefusedCase{"EmptyStroke", "ink=1%2C2%3B%3B3%2C4"},
        RefusedCase{"NotANumber", "ink=1%2CNaN"},
        RefusedCase{"OneStrokeTooMany",
                    InkQuery(Ink(static_cast<int>(kMaxInkStrokes) + 1, 2)).toString()},
        RefusedCase{"OnePointTooMany",
                    InkQuery(Ink(1, static_cast<int>(kMaxInkPointsPerStroke) + 1)).toString()}),
    [](const auto& info) { return std::string(info.param.name); });

// Exactly at each limit, plus a single point, the answer is an array of at most 10 entries, each
// one code point, so a character outside the BMP still counts as one.
TEST(CandidatesAnswerTest, InkAtTheLimitsGetsAnAnswer) {
  for (const auto [strokes, points] :
       {std::pair{static_cast<int>(kMaxInkStrokes), 2},
        std::pair{1, static_cast<int>(kMaxInkPointsPerStroke)}, std::pair{1, 1}}) {
    const QJsonArray candidates = AsArray(CandidatesAnswer(InkQuery(Ink(strokes, points))));
    EXPECT_LE(candidates.size(), 10) << strokes << " strokes of " << points;
    for (const QJsonValue& candidate : candidates) {
      EXPECT_EQ(candidate.toString().toUcs4().size(), 1) << strokes << " strokes of " << points;
    }
  }
}

TEST(CandidatesAnswerTest, OneLevelStrokeGivesYiFirst) {
  // A single stroke from (20,150) to (280,152), almost level.
  const QJsonArray candidates = AsArray(CandidatesAnswer(InkQuery("20,150,280,152")));
  ASSERT_FALSE(candidates.isEmpty());
  EXPECT_EQ(candidates.first().toString(), QStringLiteral("一"));
  EXPECT_LE(candidates.size(), 10);
}

TEST(RadicalsAnswerTest, HoldsTheSideFormOfWaterUnderThreeStrokes) {
  bool found = false;
  int lastStrokes = 0;
  // The radicals must come in non-decreasing stroke order; numbers are strings because some carry
  // a prime, such as 149'.
  for (const QJsonValue& value : AsArray(RadicalsAnswer())) {
    const QJsonObject radical = value.toObject();
    EXPECT_GE(radical["strokes"].toInt(), lastStrokes);
    lastStrokes = radical["strokes"].toInt();
    if (radical["number"].toString() != "85") continue;
    found = true;
    EXPECT_EQ(radical["forms"].toArray(), (QJsonArray{"氵", "水"}));
    EXPECT_EQ(radical["strokes"].toInt(), 3);
  }
  EXPECT_TRUE(found);
}

struct RadicalCase {
  QString query;
  int remainingStrokes;   // 0 with no character: the answer is empty
  QString character;
};

void PrintTo(const RadicalCase& row, std::ostream* out) { *out << row.query.toStdString(); }

class RadicalCharactersAnswerTest : public testing::TestWithParam<RadicalCase> {};

TEST_P(RadicalCharactersAnswerTest, GroupsTheCharactersByRemainingStrokes) {
  const RadicalCase& want = GetParam();
  const QJsonArray groups = AsArray(RadicalCharactersAnswer(QUrlQuery(want.query)));
  // An empty expected character means the whole answer must be an empty array.
  if (want.character.isEmpty()) {
    EXPECT_TRUE(groups.isEmpty()) << want.query.toStdString();
    return;
  }
  bool found = false;
  for (const QJsonValue& group : groups) {
    if (group["strokes"].toInt() != want.remainingStrokes) continue;
    found = group["characters"].toArray().contains(want.character);
  }
  EXPECT_TRUE(found) << want.query.toStdString();
}

// 149' and its percent-encoded form 149%27 both select the simplified form and give 说, while 149
// gives 說. An unknown number, an empty or missing r, and a value that is not digits all give an
// empty answer.
INSTANTIATE_TEST_SUITE_P(
    Finder, RadicalCharactersAnswerTest,
    testing::Values(RadicalCase{"r=85", 5, "河"}, RadicalCase{"r=149'", 7, "说"},
                    RadicalCase{"r=149%27", 7, "说"}, RadicalCase{"r=149", 7, "說"},
                    RadicalCase{"r=999", 0, ""}, RadicalCase{"r=", 0, ""},
                    RadicalCase{"", 0, ""}, RadicalCase{"r=%E6%B0%B4", 0, ""}));

struct ChoiceCase {
  const char* url;
  bool isChoice;
  std::optional<QString> want;
};

// Only the modian scheme, the host pages and the path /choose count as the choice address. On it,
// c must hold exactly one printable character: two characters, an empty or missing c, a space, a
// line feed, another non-printing character or a byte that is never valid UTF-8 gives nullopt.
TEST(ChosenCharacterTest, OnlyOnePrintableCharacterOnTheChoiceAddress) {
  const ChoiceCase cases[] = {
      {"modian://pages/choose?c=%E6%B2%B3", true, QStringLiteral("河")},
      {"modian://pages/choose?c=%F0%A0%80%80", true, QStringLiteral("𠀀")},
      {"modian://pages/choose?c=%E6%B2%B3%E6%B2%B3", true, std::nullopt},
      {"modian://pages/choose?c=", true, std::nullopt},
      {"modian://pages/choose", true, std::nullopt},
      {"modian://pages/choose?c=%20", true, std::nullopt},
      {"modian://pages/choose?c=%0A", true, std::nullopt},
      {"modian://pages/choose?c=%E3%80%80", true, std::nullopt},
      {"modian://pages/choose?c=%FF", true, std::nullopt},
      {"modian://pages/choose/x?c=%E6%B2%B3", false, std::nullopt},
      {"modian://pages/finder.html?c=%E6%B2%B3", false, std::nullopt},
      {"modian://elsewhere/choose?c=%E6%B2%B3", false, std::nullopt},
      {"https://pages/choose?c=%E6%B2%B3", false, std::nullopt},
  };
  for (const ChoiceCase& c : cases) {
    // The addresses are ASCII, and QUrl decodes the percent escapes in c.
    const QUrl url(QString::fromLatin1(c.url));
    EXPECT_EQ(IsChoiceUrl(url), c.isChoice) << c.url;
    EXPECT_EQ(ChosenCharacter(url), c.want) << c.url;
  }
}

}  // namespace
}  // namespace modian::test
