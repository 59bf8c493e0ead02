#include "app/study/study_book.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <system_error>
#include <algorithm>

#include "app/study/internal/schema.h"
#include "app/study/internal/sqlite.h"

namespace modian::study {

std::string_view WayName(PracticeWay way) {
  switch (way) {
    case PracticeWay::kTracing: return "tracing";
    case PracticeWay::kFromMemory: return "from-memory";
    case PracticeWay::kReview: return "review";
  }
  return "tracing";
}

std::optional<PracticeWay> WayFromName(std::string_view name) {
  for (const PracticeWay way : {PracticeWay::kTracing, PracticeWay::kFromMemory, PracticeWay::kReview}) {
    if (WayName(way) == name) return way;
  }
  return std::nullopt;
}

std::string StudyBookPath(const char* xdgDataHome, const char* home) {
  // A relative XDG_DATA_HOME counts as unset, as other desktop programs take it.
  if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/modian/study.sqlite3";
  if (home && home[0] == '/') return std::string(home) + "/.local/share/modian/study.sqlite3";
  return "";
}

namespace {

bool IsDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT; }

bool IsWriteFailure(int code) {
  return code == SQLITE_READONLY || code == SQLITE_FULL || code == SQLITE_CANTOPEN ||
         code == SQLITE_IOERR || code == SQLITE_PERM || code == SQLITE_BUSY;
}

// Whether the open file reads as a sound database.
bool PassesItsCheck(Connection& connection) {
  Statement check = connection.Prepare("PRAGMA quick_check");
  return check.Step() && check.Text(0) == "ok" && !check.Step();
}

// The journal survives a killed program and lets a second one read while
// the first writes. Another program making the same new file may hold it a
// moment: the change of journal waits for no busy handler, so it is tried
// again for as long as a transaction is waited for.
void UseWriteAheadLog(Connection& connection) {
  constexpr auto kPause = std::chrono::milliseconds(50);
  for (int tries = 100;; --tries) {
    try {
      Statement mode = connection.Prepare("PRAGMA journal_mode = WAL");
      if (mode.Step() && mode.Text(0) == "wal") return;
      throw SqliteError(SQLITE_BUSY, "the journal stays as it was");
    } catch (const SqliteError& failure) {
      if (failure.Code() != SQLITE_BUSY || tries == 0) throw;
    }
    std::this_thread::sleep_for(kPause);
  }
}

}  // namespace

StudyBook::StudyBook(const std::string& path) {
  if (path.empty()) {
    problem_ = StudyProblem::kNoPlace;
    return;
  }
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  if (!exists) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (error) {
      problem_ = StudyProblem::kCannotWrite;
      return;
    }
  }
  try {
    connection_ = std::make_unique<Connection>(path, /*create=*/!exists, /*readOnly=*/false);
    // Settings of this connection alone: they write nothing to the file.
    // FULL syncs the journal at each commit, so a practice once saved is
    // kept through a power cut too.
    connection_->Execute("PRAGMA synchronous = FULL");
    connection_->Execute("PRAGMA foreign_keys = ON");
    // The header alone: not a database at all, or a newer one, is known at
    // once. The whole file is checked before the first write (MayWrite):
    // reading it all takes longer than the child should wait for its tiles.
    const int version = SchemaVersion(*connection_);
    if (version > kSchemaVersion) {
      problem_ = StudyProblem::kNewer;
    } else if (connection_->IsReadOnly()) {
      problem_ = StudyProblem::kCannotWrite;
    }
    readable_ = version == kSchemaVersion;
  } catch (const SqliteError& failure) {
    problem_ = exists ? StudyProblem::kDamaged : StudyProblem::kCannotWrite;
  }
  if (problem_ == StudyProblem::kNewer || problem_ == StudyProblem::kDamaged) connection_.reset();
  if (problem_ == StudyProblem::kNone && !exists) MayWrite();
}

StudyBook::~StudyBook() = default;

bool StudyBook::MayWrite() {
  if (!connection_ || problem_ != StudyProblem::kNone) return false;
  if (checked_) return true;
  try {
    if (!PassesItsCheck(*connection_)) {
      Damaged();
      return false;
    }
    UseWriteAheadLog(*connection_);
    Migrate(*connection_);
  } catch (const SqliteError& failure) {
    if (IsDamage(failure.Code())) {
      Damaged();
    } else {
      problem_ = StudyProblem::kCannotWrite;
    }
    return false;
  }
  checked_ = true;
  readable_ = true;
  return true;
}

void StudyBook::Damaged() {
  problem_ = StudyProblem::kDamaged;
  connection_.reset();
  readable_ = false;
}

template <typename Write>
bool StudyBook::InTransaction(Write write) {
  if (!MayWrite()) return false;
  try {
    Transaction transaction(*connection_);
    write();
    transaction.Commit();
    return true;
  } catch (const SqliteError& failure) {
    if (IsDamage(failure.Code())) {
      Damaged();
    } else if (IsWriteFailure(failure.Code())) {
      problem_ = StudyProblem::kCannotWrite;
    }
    return false;
  }
}

void StudyBook::ReadFailed(const SqliteError& failure) {
  if (IsDamage(failure.Code())) Damaged();
}

namespace {

// Adds `character` unless it is in the book; whether it did.
bool AddOne(Connection& connection, char32_t character, std::string_view how, Moment now) {
  connection
      .Prepare("INSERT INTO characters (character, added_at, added_how, due_at) VALUES (?1, ?2, ?3, ?2) "
               "ON CONFLICT (character) DO NOTHING")
      .Bind(1, std::int64_t(character))
      .Bind(2, now)
      .Bind(3, how)
      .Run();
  return connection.Changes() == 1;
}

Learning LearningOf(std::int64_t written, std::int64_t solidDays) {
  if (written == 0) return Learning::kNew;
  return solidDays >= kKnownDays ? Learning::kKnown : Learning::kLearning;
}

}  // namespace

std::vector<char32_t> StudyBook::Add(std::span<const char32_t> characters, std::string_view how,
                                     Moment now) {
  std::vector<char32_t> added;
  const bool done = InTransaction([&] {
    added.clear();
    // A millisecond apart up to `now`, so that they come due at once in
    // the order given.
    for (std::size_t k = 0; k < characters.size(); ++k) {
      const Moment at = now - Moment(characters.size() - 1 - k);
      if (AddOne(*connection_, characters[k], how, at)) added.push_back(characters[k]);
    }
  });
  return done ? added : std::vector<char32_t>{};
}

bool StudyBook::Record(char32_t character, const Practice& practice) {
  return InTransaction([&] {
    AddOne(*connection_, character, "practice", practice.at);
    // A token of another character's practice is taken for none.
    connection_
        ->Prepare("INSERT INTO practices (character, at, way, strokes, first_try, helped, mistakes, ink, "
                  "finished, token) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, NULLIF(?10, '')) "
                  "ON CONFLICT (token) DO UPDATE SET at = excluded.at, way = excluded.way, "
                  "strokes = excluded.strokes, first_try = excluded.first_try, helped = excluded.helped, "
                  "mistakes = excluded.mistakes, ink = excluded.ink, finished = excluded.finished "
                  "WHERE practices.character = excluded.character")
        .Bind(1, std::int64_t(character))
        .Bind(2, practice.at)
        .Bind(3, WayName(practice.way))
        .Bind(4, practice.strokes)
        .Bind(5, practice.firstTry)
        .Bind(6, practice.helped)
        .Bind(7, practice.mistakes)
        .Bind(8, practice.ink)
        .Bind(9, std::int64_t(practice.finished))
        .Bind(10, practice.token)
        .Run();
  });
}

bool StudyBook::Schedule(char32_t character, std::string_view card, Moment dueAt) {
  bool found = false;
  const bool done = InTransaction([&] {
    connection_->Prepare("UPDATE characters SET card = ?2, due_at = ?3 WHERE character = ?1")
        .Bind(1, std::int64_t(character))
        .Bind(2, card)
        .Bind(3, dueAt)
        .Run();
    found = connection_->Changes() == 1;
  });
  return done && found;
}

bool StudyBook::Contains(char32_t character) {
  if (!readable_) return false;
  try {
    Statement query = connection_->Prepare("SELECT 1 FROM characters WHERE character = ?1");
    return query.Bind(1, std::int64_t(character)).Step();
  } catch (const SqliteError& failure) {
    ReadFailed(failure);
    return false;
  }
}

std::string StudyBook::Card(char32_t character) {
  if (!readable_) return "";
  try {
    Statement query = connection_->Prepare("SELECT card FROM characters WHERE character = ?1");
    return query.Bind(1, std::int64_t(character)).Step() ? query.Text(0) : "";
  } catch (const SqliteError& failure) {
    ReadFailed(failure);
    return "";
  }
}

std::vector<StudyCharacter> StudyBook::Characters(Moment now) {
  std::vector<StudyCharacter> characters;
  if (!readable_) return characters;
  try {
    Statement query = connection_->Prepare(R"sql(
SELECT c.character, c.added_at, c.added_how, c.due_at, c.card,
  EXISTS (SELECT 1 FROM practices p WHERE p.character = c.character),
  (SELECT count(DISTINCT date(p.at / 1000, 'unixepoch', 'localtime')) FROM practices p
     WHERE p.character = c.character AND p.way IN ('from-memory', 'review') AND p.helped = 0
       AND p.finished = 1)
FROM characters c
ORDER BY c.due_at <= ?1 DESC,
  CASE WHEN c.due_at <= ?1 THEN c.due_at END,
  c.added_at DESC, c.character
)sql");
    query.Bind(1, now);
    while (query.Step()) {
      characters.push_back({
          .character = char32_t(query.Integer(0)),
          .addedAt = query.Integer(1),
          .addedHow = query.Text(2),
          .learning = LearningOf(query.Integer(5), query.Integer(6)),
          .dueAt = query.Integer(3),
          .due = query.Integer(3) <= now,
          .card = query.Text(4),
      });
    }
  } catch (const SqliteError& failure) {
    ReadFailed(failure);
    characters.clear();
  }
  return characters;
}

std::vector<Practice> StudyBook::History(char32_t character) {
  std::vector<Practice> practices;
  if (!readable_) return practices;
  try {
    Statement query = connection_->Prepare(
        "SELECT at, way, strokes, first_try, helped, mistakes, ink, finished, coalesce(token, '') FROM practices "
        "WHERE character = ?1 ORDER BY at, id");
    query.Bind(1, std::int64_t(character));
    while (query.Step()) {
      practices.push_back({
          .at = query.Integer(0),
          .way = WayFromName(query.Text(1)).value_or(PracticeWay::kTracing),
          .strokes = int(query.Integer(2)),
          .firstTry = int(query.Integer(3)),
          .helped = int(query.Integer(4)),
          .mistakes = int(query.Integer(5)),
          .ink = query.Text(6),
          .finished = query.Integer(7) != 0,
          .token = query.Text(8),
      });
    }
  } catch (const SqliteError& failure) {
    ReadFailed(failure);
    practices.clear();
  }
  return practices;
}

std::vector<int> StudyBook::PracticesPerDay(Moment now, int days) {
  std::vector<int> counts(std::size_t(std::max(days, 0)), 0);
  if (!readable_ || days <= 0) return counts;
  try {
    // Local days back from the one of `now`: 0 is today.
    Statement query = connection_->Prepare(R"sql(
SELECT CAST(julianday(date(?1 / 1000, 'unixepoch', 'localtime')) -
            julianday(date(at / 1000, 'unixepoch', 'localtime')) AS INTEGER) AS back, count(*)
FROM practices
WHERE at >= ?2 AND at < ?3
GROUP BY back
)sql");
    // A day either side of the window, for the time zone; the days are
    // counted in local time above.
    constexpr Moment kDay = 24 * 60 * 60 * 1000;
    query.Bind(1, now).Bind(2, now - Moment(days + 1) * kDay).Bind(3, now + kDay);
    while (query.Step()) {
      const std::int64_t back = query.Integer(0);
      if (back >= 0 && back < days) counts[std::size_t(days - 1 - back)] = int(query.Integer(1));
    }
  } catch (const SqliteError& failure) {
    ReadFailed(failure);
    std::fill(counts.begin(), counts.end(), 0);
  }
  return counts;
}

}  // namespace modian::study
