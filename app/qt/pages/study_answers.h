// What the pages ask of the 生字本 and what they keep in it, answered as
// JSON. The book is opened at the first question, never at start-up, and
// opened anew when the place it lives changes.
#pragma once

#include <QByteArray>

#include <functional>
#include <memory>
#include <string>

#include "app/study/study_book.h"

class QUrlQuery;

namespace modian {

class StudyAnswers {
 public:
  // The book at the place `pathOf()` gives at each question ("" when there
  // is nowhere to keep it).
  explicit StudyAnswers(std::function<std::string()> pathOf);
  ~StudyAnswers();

  // {"problem":…, "characters":[{"c","state","due","added"},…],
  //  "counts":{"new","learning","known"}, "days":[30 counts, oldest first],
  //  "due":N}. "problem" is "", "damaged", "newer", "cannot-write" or
  // "no-place".
  QByteArray Book(study::Moment now);

  // The practices of the "c" item, oldest first:
  // {"problem", "c", "card", "practices":[{"at","way","strokes","firstTry","helped","mistakes","ink"}]}.
  QByteArray History(const QUrlQuery& query);

  // Adds the lesson in the "text" item: {"problem", "added":"…", "already":"…",
  // "noStrokes":"…", "ignored":"…"}, each the characters as one text.
  QByteArray Add(const QUrlQuery& query, study::Moment now);

  // Records the practice in the items "c", "way", "strokes", "firstTry",
  // "helped", "mistakes", "ink", "finished" ("0" for one cut short so far)
  // and "token" (the page's name for it, at most 64 characters) at `now`:
  // {"problem", "saved":true|false}.
  // Not saved for a character without stroke data or an item out of range.
  QByteArray Record(const QUrlQuery& query, study::Moment now);

  // Keeps the review's "card" (JSON text of at most 4 KB) and "due" (ms)
  // for "c": {"problem", "saved":true|false}.
  QByteArray Schedule(const QUrlQuery& query);

 private:
  study::StudyBook& Opened();

  std::function<std::string()> pathOf_;
  std::string path_;
  std::unique_ptr<study::StudyBook> book_;
};

// Where this user's book lives, from the environment.
std::string StudyBookPathFromEnvironment();

}  // namespace modian
