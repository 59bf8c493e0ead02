/*
 * Wraps SQLite's C API. Connection opens a file and runs SQL text, Statement prepares, binds and
 * steps one statement, and Transaction brackets work with BEGIN IMMEDIATE and then COMMIT or
 * ROLLBACK. Each failure throws SqliteError with SQLite's message and the primary result code. A
 * Statement borrows its connection's handle, so it must be destroyed first.
 */
#include "app/study/internal/sqlite.h"

#include <sqlite3.h>

namespace modian::study {
namespace {

// Long enough for another program's one transaction to end.
constexpr int kBusyTimeoutMs = 5000;

[[noreturn]] void Fail(sqlite3* database, int code) {
  // Extended codes are turned on, so the mask keeps only the primary code: SQLITE_IOERR_READ, 266,
  // becomes 10, SQLITE_IOERR.
  throw SqliteError(code & 0xff, database ? sqlite3_errmsg(database) : sqlite3_errstr(code));
}

}  // namespace

Statement::Statement(sqlite3* database, std::string_view sql) : database_(database) {
  // The length is passed, so the text needs no NUL. Only its first statement is compiled.
  const int code = sqlite3_prepare_v2(database, sql.data(), int(sql.size()), &statement_, nullptr);
  if (code != SQLITE_OK) Fail(database, code);
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::Bind(int position, std::int64_t value) {
  const int code = sqlite3_bind_int64(statement_, position, value);
  if (code != SQLITE_OK) Fail(database_, code);
  return *this;
}

Statement& Statement::Bind(int position, std::string_view text) {
  // With SQLITE_TRANSIENT, SQLite copies the text, so the view may end before Step.
  const int code = sqlite3_bind_text64(statement_, position, text.data(), text.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8);
  if (code != SQLITE_OK) Fail(database_, code);
  return *this;
}

Statement& Statement::BindNull(int position) {
  const int code = sqlite3_bind_null(statement_, position);
  if (code != SQLITE_OK) Fail(database_, code);
  return *this;
}

bool Statement::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  Fail(database_, code);
}

void Statement::Run() {
  while (Step()) {
  }
  // A reset keeps the bindings, so a rerun must bind anew any value that changes.
  sqlite3_reset(statement_);
}

std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Statement::Text(int column) const {
  const auto* text = sqlite3_column_text(statement_, column);
  // SQL NULL gives an empty string. The byte count is read after sqlite3_column_text so that it
  // matches the returned text.
  return text ? std::string(reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(statement_, column)))
              : std::string();
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

Connection::Connection(const std::string& path, bool create, bool readOnly) {
  // SQLite accepts CREATE only with READWRITE, so the flag is left out of a read-only open.
  // NOMUTEX limits each connection to one thread at a time.
  const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                    (create && !readOnly ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(path.c_str(), &database_, flags, nullptr);
  // A handle may exist even when opening fails, so the message is copied out of it before it is
  // closed.
  if (code != SQLITE_OK) {
    const SqliteError error(code & 0xff, database_ ? sqlite3_errmsg(database_) : sqlite3_errstr(code));
    sqlite3_close(database_);
    database_ = nullptr;
    throw error;
  }
  sqlite3_extended_result_codes(database_, 1);
  sqlite3_busy_timeout(database_, kBusyTimeoutMs);
}

Connection::~Connection() { sqlite3_close(database_); }

void Connection::Execute(std::string_view sql) {
  std::string text(sql);
  char* message = nullptr;
  const int code = sqlite3_exec(database_, text.c_str(), nullptr, nullptr, &message);
  if (code != SQLITE_OK) {
    const std::string what = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    throw SqliteError(code & 0xff, what);
  }
}

int Connection::Changes() const { return sqlite3_changes(database_); }

bool Connection::IsReadOnly() const { return sqlite3_db_readonly(database_, "main") == 1; }

Transaction::Transaction(Connection& connection) : connection_(connection) {
  connection_.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (done_) return;
  try {
    connection_.Execute("ROLLBACK");
  } catch (const SqliteError&) {
    // A failed statement may have rolled the transaction back already.
  }
}

void Transaction::Commit() {
  connection_.Execute("COMMIT");
  done_ = true;
}

}  // namespace modian::study
