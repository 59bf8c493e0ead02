/*
 * Makes a study book for benchmarks: StudyBook creates the schema, then plain sqlite statements
 * add each character from CharactersWithStrokes, up to `characters`, with `practicesEach`
 * practices whose ink follows its stroke medians. It all runs in one transaction, and Check turns
 * any sqlite failure into std::runtime_error.
 */
#include "bench/study_fixture.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/characters/stroke_medians.h"
#include "app/study/study_book.h"

namespace modian::bench {
namespace {

// The character's centre lines as ink, a point every few units.
std::string InkOf(const std::vector<Median>& medians) {
  // Strokes are joined with ';' and points with ','; each median point gives four points a quarter
  // apart toward the next one, e.g. from (0,0) to (8,4) at x = 0, 2, 4, 6.
  std::string ink;
  for (const Median& median : medians) {
    if (!ink.empty()) ink += ';';
    std::string stroke;
    for (std::size_t k = 0; k < median.size(); ++k) {
      const MedianPoint& from = median[k];
      // The last point is paired with itself, so its four points all repeat it.
      const MedianPoint& to = median[k + 1 < median.size() ? k + 1 : k];
      for (int step = 0; step < 4; ++step) {
        if (!stroke.empty()) stroke += ',';
        stroke += std::to_string(from.x + (to.x - from.x) * step / 4) + "," +
                  std::to_string(from.y + (to.y - from.y) * step / 4);
      }
    }
    ink += stroke;
  }
  return ink;
}

// SQLITE_DONE and SQLITE_ROW count as success, since stepping an insert returns DONE; any other
// code throws with the connection's message.
void Check(int code, sqlite3* database) {
  if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) {
    throw std::runtime_error(sqlite3_errmsg(database));
  }
}

}  // namespace

void FillStudyBook(const std::string& path, int characters, int practicesEach) {
  // Removed first so that no rows from an earlier run remain; StudyBook's block closes it before
  // the raw connection opens the file.
  std::filesystem::remove(path);
  { study::StudyBook made(path); }  // the schema, as the program makes it
  sqlite3* database = nullptr;
  Check(sqlite3_open(path.c_str(), &database), database);
  Check(sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr), database);
  sqlite3_stmt* character = nullptr;
  sqlite3_stmt* practice = nullptr;
  Check(sqlite3_prepare_v2(database,
                           "INSERT INTO characters (character, added_at, added_how, due_at, card) "
                           "VALUES (?1, ?2, 'list', ?3, '')",
                           -1, &character, nullptr),
        database);
  Check(sqlite3_prepare_v2(database,
                           "INSERT INTO practices (character, at, way, strokes, first_try, helped, mistakes, ink) "
                           "VALUES (?1, ?2, ?3, ?4, ?4, 0, 0, ?5)",
                           -1, &practice, nullptr),
        database);
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  constexpr std::int64_t kDay = 24 * 60 * 60 * 1000;
  const std::vector<char32_t> all = CharactersWithStrokes();
  // Stops at whichever is fewer: the characters asked for or those with stroke data.
  for (int k = 0; k < characters && k < int(all.size()); ++k) {
    const std::vector<Median> medians = StrokeMedians(all[std::size_t(k)]);
    const std::string ink = InkOf(medians);
    // Characters are added one second apart, starting a year ago.
    const std::int64_t added = now - 365 * kDay + k * 1000;
    sqlite3_bind_int64(character, 1, all[std::size_t(k)]);
    sqlite3_bind_int64(character, 2, added);
    // With added about 365 days ago, k % 3 = 0, 1 and 2 put the due time at about 365 and 165 days
    // ago and 35 days ahead.
    sqlite3_bind_int64(character, 3, added + (k % 3) * 200 * kDay);
    Check(sqlite3_step(character), database);
    // Reset lets the same statement insert the next character; each binding is overwritten before
    // the next step.
    sqlite3_reset(character);
    for (int p = 0; p < practicesEach; ++p) {
      sqlite3_bind_int64(practice, 1, all[std::size_t(k)]);
      // Practices fall 30 days apart, so ten of them span 270 days.
      sqlite3_bind_int64(practice, 2, added + p * 30 * kDay);
      sqlite3_bind_text(practice, 3, p % 2 ? "from-memory" : "tracing", -1, SQLITE_STATIC);
      // ?4 fills both strokes and first_try with the number of medians.
      sqlite3_bind_int(practice, 4, int(medians.size()));
      // SQLITE_STATIC holds because `ink` outlives every step for this character.
      sqlite3_bind_text(practice, 5, ink.c_str(), int(ink.size()), SQLITE_STATIC);
      Check(sqlite3_step(practice), database);
      sqlite3_reset(practice);
    }
  }
  sqlite3_finalize(character);
  sqlite3_finalize(practice);
  Check(sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr), database);
  sqlite3_close(database);
}

}  // namespace modian::bench
