/*
 * Opens the SQLite file read-only on a connection of its own, runs one query, and returns the
 * first column of the first row as text. The result is "" on any failure, when there is no row, or
 * when that column is NULL.
 */
#include "tests/support/read_apart.h"

#include <sqlite3.h>

namespace modian::test {

std::string ReadApart(const std::string& path, const char* sql) {
  sqlite3* database = nullptr;
  std::string result;
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(database, 2000);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(statement, 0);
      result = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(database);
  return result;
}

}  // namespace modian::test
