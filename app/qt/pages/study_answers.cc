/*
 * Turns the 生字本 into the JSON the pages read, and checks query items before anything is written to
 * it. Each public method first goes through Opened, which builds the book on first use from the
 * path pathOf_ gives and rebuilds it when that path changes. Every answer carries the book's
 * Problem, so a page can tell why nothing was read or saved. Record and Schedule check every item
 * first and call the book only when all of them pass; otherwise they answer "saved":false.
 */
#include "app/qt/pages/study_answers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "app/characters/ink.h"
#include "app/characters/stroke_medians.h"
#include "app/study/lesson_text.h"

namespace modian {
namespace {

using study::Learning;
using study::StudyProblem;

// Passed to PracticesPerDay as the number of days in Book's "days" array.
constexpr int kProgressDays = 30;
// As many strokes as a character has at most, and a card well beyond what
// the scheduler writes.
constexpr int kMostStrokes = 64;
// Upper bound on Schedule's "card" item, counted in QString characters before the JSON parse.
constexpr qsizetype kLargestCard = 4096;
constexpr qsizetype kLongestToken = 64;

QString ProblemName(StudyProblem problem) {
  switch (problem) {
    // No problem maps to an empty "problem" string rather than to a word.
    case StudyProblem::kNone: return {};
    case StudyProblem::kDamaged: return QStringLiteral("damaged");
    case StudyProblem::kNewer: return QStringLiteral("newer");
    case StudyProblem::kCannotWrite: return QStringLiteral("cannot-write");
    case StudyProblem::kNoPlace: return QStringLiteral("no-place");
  }
  return {};
}

QString LearningName(Learning learning) {
  switch (learning) {
    case Learning::kNew: return QStringLiteral("new");
    case Learning::kLearning: return QStringLiteral("learning");
    case Learning::kKnown: return QStringLiteral("known");
  }
  return QStringLiteral("new");
}

QString Text(char32_t character) { return QString::fromUcs4(&character, 1); }

QString Text(const std::vector<char32_t>& characters) {
  return QString::fromUcs4(characters.data(), qsizetype(characters.size()));
}

QByteArray Json(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

QString Item(const QUrlQuery& query, const char* key) {
  return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

// The one character of the item, when it has stroke data.
std::optional<char32_t> WritableCharacter(const QUrlQuery& query) {
  // Exactly one code point is accepted: "" and a two-character text both give nothing, as does one
  // character whose StrokeMedians is empty.
  const QList<uint> codePoints = Item(query, "c").toUcs4();
  if (codePoints.size() != 1 || StrokeMedians(codePoints.front()).empty()) return std::nullopt;
  return char32_t(codePoints.front());
}

std::optional<int> Count(const QUrlQuery& query, const char* key) {
  bool isNumber = false;
  const int value = Item(query, key).toInt(&isNumber);
  // Accepts 0 through kMostStrokes. toInt fails on "" or "2.5", and a negative or larger number is
  // refused as well.
  if (!isNumber || value < 0 || value > kMostStrokes) return std::nullopt;
  return value;
}

bool HasStrokes(char32_t character) { return !StrokeMedians(character).empty(); }

}  // namespace

std::string StudyBookPathFromEnvironment() {
  // Either variable may be unset, in which case getenv's null is passed on to StudyBookPath as it
  // is.
  return study::StudyBookPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

StudyAnswers::StudyAnswers(std::function<std::string()> pathOf) : pathOf_(std::move(pathOf)) {}

StudyAnswers::~StudyAnswers() = default;

// Reads the path on every call, so a change of place takes effect at the next question. The old
// book is destroyed before the new one is constructed, so the two never exist at the same time.
study::StudyBook& StudyAnswers::Opened() {
  std::string path = pathOf_();
  if (!book_ || path != path_) {
    book_.reset();
    path_ = std::move(path);
    book_ = std::make_unique<study::StudyBook>(path_);
  }
  return *book_;
}

QByteArray StudyAnswers::Book(study::Moment now) {
  study::StudyBook& book = Opened();
  QJsonArray characters;
  // Indexed by the integer of the Learning value, then read back as new, learning and known from
  // positions 0, 1 and 2.
  int counts[3] = {0, 0, 0};
  int due = 0;
  for (const study::StudyCharacter& entry : book.Characters(now)) {
    QJsonObject tile{{"c", Text(entry.character)},
                     {"state", LearningName(entry.learning)},
                     {"added", double(entry.addedAt)}};
    // A tile carries "due" only when it is true; the top-level "due" counts those tiles.
    if (entry.due) {
      tile["due"] = true;
      ++due;
    }
    ++counts[int(entry.learning)];
    characters.append(tile);
  }
  QJsonArray days;
  for (const int count : book.PracticesPerDay(now, kProgressDays)) days.append(count);
  return Json({{"problem", ProblemName(book.Problem())},
               {"characters", characters},
               {"counts", QJsonObject{{"new", counts[0]}, {"learning", counts[1]}, {"known", counts[2]}}},
               {"days", days},
               {"due", due}});
}

QByteArray StudyAnswers::History(const QUrlQuery& query) {
  study::StudyBook& book = Opened();
  QJsonArray practices;
  QString card;
  // Without a writable "c", the answer still goes out, with an empty "c", an empty "card" and no
  // practices.
  const std::optional<char32_t> character = WritableCharacter(query);
  if (character) {
    for (const study::Practice& practice : book.History(*character)) {
      practices.append(QJsonObject{{"at", double(practice.at)},
                                   {"way", QString::fromUtf8(study::WayName(practice.way))},
                                   {"strokes", practice.strokes},
                                   {"firstTry", practice.firstTry},
                                   {"helped", practice.helped},
                                   {"mistakes", practice.mistakes},
                                   {"ink", QString::fromStdString(practice.ink)},
                                   {"finished", practice.finished}});
    }
    card = QString::fromStdString(book.Card(*character));
  }
  return Json({{"problem", ProblemName(book.Problem())},
               {"c", character ? Text(*character) : QString()},
               {"card", card},
               {"practices", practices}});
}

QByteArray StudyAnswers::Add(const QUrlQuery& query, study::Moment now) {
  study::StudyBook& book = Opened();
  const QList<uint> text = Item(query, "text").toUcs4();
  const std::u32string lesson(text.begin(), text.end());
  // SortLessonText splits the text by HasStrokes into writable characters, characters without
  // stroke data, and ignored ones; each group is reported back under its own key.
  const study::LessonCharacters sorted = study::SortLessonText(lesson, HasStrokes);
  std::vector<char32_t> already;
  std::vector<char32_t> fresh;
  // Characters the book already Contains go to "already" and are not handed to book.Add; only the
  // rest are.
  for (const char32_t character : sorted.writable) {
    (book.Contains(character) ? already : fresh).push_back(character);
  }
  const std::vector<char32_t> added = book.Add(fresh, "list", now);
  return Json({{"problem", ProblemName(book.Problem())},
               {"added", Text(added)},
               {"already", Text(already)},
               {"noStrokes", Text(sorted.noStrokes)},
               {"ignored", Text(sorted.ignored)}});
}

QByteArray StudyAnswers::Record(const QUrlQuery& query, study::Moment now) {
  study::StudyBook& book = Opened();
  const std::optional<char32_t> character = WritableCharacter(query);
  const std::optional<study::PracticeWay> way = study::WayFromName(Item(query, "way").toStdString());
  const std::optional<int> strokes = Count(query, "strokes");
  const std::optional<int> firstTry = Count(query, "firstTry");
  const std::optional<int> helped = Count(query, "helped");
  const std::optional<int> mistakes = Count(query, "mistakes");
  const std::string ink = Item(query, "ink").toStdString();
  const QString finished = Item(query, "finished");
  const QString token = Item(query, "token");
  // Every item must pass before the book is touched. Each count must fit 0..64, and firstTry plus
  // helped may not exceed strokes: strokes=10, firstTry=7, helped=3 passes (10 ≤ 10), but helped=4
  // does not. "ink" must parse with ParseInk, and "finished" may be absent, "0" or "1".
  const bool sound = character && way && strokes && firstTry && helped && mistakes &&
                     *firstTry + *helped <= *strokes && ParseInk(ink).has_value() &&
                     (finished.isEmpty() || finished == QLatin1String("0") || finished == QLatin1String("1")) &&
                     token.size() <= kLongestToken;
  // An absent or "1" "finished" counts as finished; "0" marks a practice cut short. saved is false
  // when a check fails or when book.Record returns false.
  const bool saved = sound && book.Record(*character, {.at = now,
                                                       .way = *way,
                                                       .strokes = *strokes,
                                                       .firstTry = *firstTry,
                                                       .helped = *helped,
                                                       .mistakes = *mistakes,
                                                       .ink = ink,
                                                       .finished = finished != QLatin1String("0"),
                                                       .token = token.toStdString()});
  return Json({{"problem", ProblemName(book.Problem())}, {"saved", saved}});
}

QByteArray StudyAnswers::Schedule(const QUrlQuery& query) {
  study::StudyBook& book = Opened();
  const std::optional<char32_t> character = WritableCharacter(query);
  const QString card = Item(query, "card");
  bool isNumber = false;
  // "due" must be a positive whole number; toLongLong fails on an empty or non-numeric item and
  // leaves isNumber false.
  const qint64 due = Item(query, "due").toLongLong(&isNumber);
  // The card must be no longer than kLargestCard and must parse as a JSON object; an array, a
  // number or malformed text is refused.
  const bool sound = character && isNumber && due > 0 && card.size() <= kLargestCard &&
                     QJsonDocument::fromJson(card.toUtf8()).isObject();
  // The UTF-8 bytes are handed on as a string_view, which stays valid only while cardText lives,
  // that is, through the Schedule call.
  const QByteArray cardText = card.toUtf8();
  const bool saved =
      sound && book.Schedule(*character, std::string_view(cardText.constData(), std::size_t(cardText.size())), due);
  return Json({{"problem", ProblemName(book.Problem())}, {"saved", saved}});
}

}  // namespace modian
