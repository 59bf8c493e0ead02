#include "app/study/internal/schema.h"

#include <string>

#include "app/study/internal/sqlite.h"

namespace modian::study {
namespace {

// Step k brings version k to version k + 1. Times are milliseconds since
// the Unix epoch; a character is its code point.
constexpr const char* kSteps[] = {
    R"sql(
CREATE TABLE characters (
  character INTEGER PRIMARY KEY,
  added_at INTEGER NOT NULL,
  added_how TEXT NOT NULL CHECK (added_how IN ('practice', 'list')),
  due_at INTEGER NOT NULL,
  card TEXT NOT NULL DEFAULT ''
);
CREATE INDEX characters_by_due ON characters (due_at);
CREATE TABLE practices (
  id INTEGER PRIMARY KEY,
  character INTEGER NOT NULL REFERENCES characters (character),
  at INTEGER NOT NULL,
  way TEXT NOT NULL CHECK (way IN ('tracing', 'from-memory', 'review')),
  strokes INTEGER NOT NULL,
  first_try INTEGER NOT NULL,
  helped INTEGER NOT NULL,
  mistakes INTEGER NOT NULL,
  ink TEXT NOT NULL,
  finished INTEGER NOT NULL DEFAULT 1,
  token TEXT UNIQUE
);
-- Holds what the tiles ask of each character's practices, without the ink.
CREATE INDEX practices_by_character ON practices (character, way, helped, finished, at);
CREATE INDEX practices_by_time ON practices (at);
)sql",
};
static_assert(std::size(kSteps) == kSchemaVersion);

}  // namespace

int SchemaVersion(Connection& connection) {
  Statement statement = connection.Prepare("PRAGMA user_version");
  return statement.Step() ? int(statement.Integer(0)) : 0;
}

void Migrate(Connection& connection) {
  Transaction transaction(connection);
  const int from = SchemaVersion(connection);
  if (from >= kSchemaVersion) return;
  for (int version = from; version < kSchemaVersion; ++version) connection.Execute(kSteps[version]);
  // PRAGMA takes no bound parameter; the number is the program's own.
  connection.Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  transaction.Commit();
}

}  // namespace modian::study
