// The one owner of a SQLite connection and of a prepared statement: nothing
// else in the 生字本 holds a raw sqlite3 handle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace modian::study {

// A statement with its parameters bound by position (1, 2, ...), stepped
// row by row. Never built from text that holds values.
class Statement {
 public:
  Statement(sqlite3* database, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int position, std::int64_t value);
  Statement& Bind(int position, std::string_view text);
  Statement& BindNull(int position);

  // The next row: true while there is one. Throws SqliteError on a failure.
  bool Step();
  // Runs it to its end, and makes it ready to run again with new values.
  void Run();

  std::int64_t Integer(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

// A failure SQLite reported, with its primary result code.
class SqliteError : public std::exception {
 public:
  SqliteError(int code, std::string message) : code_(code), message_(std::move(message)) {}
  int Code() const { return code_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  int code_;
  std::string message_;
};

// A connection to a database file, closed with the object.
class Connection {
 public:
  // Opens `path`, creating it only when `create`; read and write unless
  // `readOnly`. Throws SqliteError when it cannot be opened.
  Connection(const std::string& path, bool create, bool readOnly);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Execute(std::string_view sql);
  Statement Prepare(std::string_view sql) { return Statement(database_, sql); }
  // Whether SQLite opened the file for reading only (a file the user may
  // not write).
  bool IsReadOnly() const;
  // How many rows the last INSERT, UPDATE or DELETE changed.
  int Changes() const;

 private:
  sqlite3* database_ = nullptr;
};

// BEGIN IMMEDIATE on construction; ROLLBACK on destruction unless Commit()
// ran: one unit of work, all or nothing.
class Transaction {
 public:
  explicit Transaction(Connection& connection);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  Connection& connection_;
  bool done_ = false;
};

}  // namespace modian::study
